#include "link/ui.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace kov {

namespace {
ui qtui;
ui *current = &qtui;
}

ui *ui::instance() { return current; }
void ui::setinstance(ui *u) { current = u ? u : &qtui; }

void ui::message(const QString &text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool ui::confirm(const QString &text)
{
    return QMessageBox::question(QApplication::activeWindow(), QString(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString ui::openfile(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString ui::savefile(const QString &title, const QString &folder, const QString &name,
                     const QString &filter)
{
    QString start = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    // the program asks about replacing a file itself, once it knows the final name
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool ui::opendocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

int ui::execdialog(QDialog *d) { return d->exec(); }

int ui::screencount() { return int(QGuiApplication::screens().size()); }

QRect ui::availablegeometry(int screen)
{
    const auto screens = QGuiApplication::screens();
    if (screen < 0 || screen >= screens.size())
        return QRect();
    return screens.at(screen)->availableGeometry();
}

QPoint ui::cursorpos() { return QCursor::pos(); }

// Ends every running event loop with status 0 at once. (QCoreApplication::quit
// would first ask each window to close and give up when one refuses.)
void ui::quit() { QCoreApplication::exit(0); }

} // namespace kov
