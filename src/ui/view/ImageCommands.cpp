/*
 * Binds the picture commands to the main view's image bar, which the handlers hold by reference,
 * so it must exist whenever one runs.
 */
#include "ui/view/ImageCommands.h"

#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColView.h"
#include "ui/view/ImageBar.h"
#include "ui/view/WaitCursor.h"

CImageCommands::CImageCommands(CColMainFrame& frame) : QObject(&frame) {
    using enum CommandId;
    CCommandRegistry& commands = frame.Commands();
    CImageBar& bar = frame.View().ImageBar();
    commands.SetHandler(RotateLeft, [&bar] { bar.RotateLeft(); });
    commands.SetHandler(RotateRight, [&bar] { bar.RotateRight(); });
    commands.SetHandler(SaveImage, [&bar] { bar.SaveImageAs(); });
    commands.SetHandler(CopyImage, [&bar] {
        // Lasts until the handler returns, so it covers the copying.
        CWaitCursor wait;
        bar.CopyImage();
    });
}
