#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel w(QStringLiteral("KOV-1 editor"));
    w.resize(687, 677);
    w.show();
    return app.exec();
}
