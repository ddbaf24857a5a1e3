#pragma once

#include <QColor>
#include <QLabel>

// A text that opens an address when clicked: underlined, with a hand cursor, the
// address as its tooltip, Space to open it and a menu to copy or open it.
class CHyperLink : public QLabel {
    Q_OBJECT
public:
    struct SColours {
        QColor link{0, 0, 255};
        QColor clicked{0, 128, 128};
        // Opened without a click, from the keyboard or the menu.
        QColor visited{128, 0, 128};
        // An invalid colour stands for the desktop's highlight colour.
        QColor hover{255, 0, 0};
    };
    struct SOptions {
        bool underline = true;
        bool hoverColour = false;
        bool resizeToFit = true;
        bool openOnButtonDown = false;
        bool focusOnClick = true;
        bool keepColourAfterClick = false;
    };

    explicit CHyperLink(const QString& text, QWidget* parent = nullptr);

    // The address opened; by default the link's own text.
    void SetTarget(const QString& target);
    QString Target() const;
    void SetColours(const SColours& colours);
    void SetOptions(const SOptions& options);

    bool IsVisited() const { return m_visited; }
    // The colour the text is drawn in now.
    QColor TextColour() const;

public slots:
    // Opens the target with the desktop; a success marks the link visited.
    void Open();
    // The target on the clipboard; an e-mail link gives the bare address.
    void CopyTarget();

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyColour();
    void ApplyFont();

    QString m_target;
    SColours m_colours;
    SOptions m_options;
    bool m_visited = false;
    bool m_clicked = false;
    bool m_hover = false;
};

// What Copy puts on the clipboard for a target.
QString LinkClipboardText(const QString& target);
