/*
 * Passes file names from a newly started program to the one already running, over a local socket
 * whose name both derive from the settings store. HandOver sends one serialized list and closes
 * the connection, which marks the end of the message; ReadConnection decodes it on the other side
 * and emits FilesReceived. HandOver belongs before Listen: its failure is the sign that no
 * instance answers under the name.
 */
#include "ui/app/InstanceHandover.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
// Applies to connecting and to writing separately, so HandOver can block for up to about four
// seconds.
constexpr int kTimeoutMs = 2000;
} // namespace

// The first 16 of the 64 hex digits keep the socket name short and free of path separators. Both
// programs must pass the location spelled alike, or their names differ.
CInstanceHandover::CInstanceHandover(const QString& storeLocation, QObject* parent)
    : QObject(parent),
      m_name(QStringLiteral("vellumark-") +
             QString::fromLatin1(
                 QCryptographicHash::hash(storeLocation.toUtf8(), QCryptographicHash::Sha256)
                     .toHex()
                     .left(16))) {}

bool CInstanceHandover::HandOver(const QStringList& files) const {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    QStringList absolute;
    // Relative names are resolved here, because the running instance may have another working
    // directory.
    for (const QString& file : files)
        absolute << QFileInfo(file).absoluteFilePath();
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << absolute;
    socket.write(message);
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

void CInstanceHandover::Listen() {
    m_server = new QLocalServer(this);
    // Only the user who runs the program may talk to it.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Listening is tried before anything is removed, so the name is cleared only when it is taken.
    if (!m_server->listen(m_name)) {
        // A server left behind by a crash blocks the name; nobody answers on it.
        QLocalServer::removeServer(m_name);
        m_server->listen(m_name);
    }
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceHandover::ReadConnection);
}

void CInstanceHandover::ReadConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Waiting for the sender to close means the whole list has arrived; a first portion of
        // data could end in the middle of a name. A truncated or empty list emits nothing.
        connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket] {
            QStringList files;
            QDataStream stream(socket->readAll());
            stream >> files;
            if (stream.status() == QDataStream::Ok && !files.isEmpty())
                emit FilesReceived(files);
        });
    }
}
