#pragma once
// The version label: at open it shows the application's version numbers,
// "Version: <major>.<minor> build: <non-release>". The numbers are the ones
// set once in the root CMakeLists.txt (compile definitions KOV_VERSION_MAJOR,
// KOV_VERSION_MINOR, KOV_VERSION_NONRELEASE).

#include <QLabel>

namespace kov {

class aversion : public QLabel {
    Q_OBJECT
public:
    explicit aversion(QWidget *parent = nullptr);

    // Replaces the label's text with the application's version.
    void open();

    // The label text for the given numbers.
    static QString versiontext(int major, int minor, int nonrelease);
};

} // namespace kov
