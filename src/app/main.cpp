/*
 * Sets up the Qt application's translations and default font, then shows the main window over one
 * shared state until the event loop ends.
 */
#include "default_font.h"
#include "frm_main.h"
#include "module1.h"
#include "qt_translations.h"
#include "termination_requests.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installQtTranslations();
    installDefaultFontSubstitution();
    QApplication::setFont(DefaultFont());
    Module1 state;
    frmMain window(state, desktopServices());
    // The handler holds window by reference, which stays valid because window lives until main
    // returns.
    onTerminationRequests(window, [&window] { window.EndUnattended(); });
    window.show();
    return QApplication::exec();
}
