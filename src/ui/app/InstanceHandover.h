#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// Files opened from the desktop while the program runs go to the running window
// instead of a second one. Only the same user's instance with the same settings
// store is reached.
class CInstanceHandover : public QObject {
    Q_OBJECT
public:
    // The key names the settings store, so that separate stores never meet.
    explicit CInstanceHandover(const QString& storeLocation, QObject* parent = nullptr);

    // Hands the files to a running instance; true when one took them.
    bool HandOver(const QStringList& files) const;
    // Accepts files from later starts.
    void Listen();

signals:
    void FilesReceived(const QStringList& files);

private:
    void ReadConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};
