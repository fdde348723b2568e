/*
 * Fills a QLabel with the application's version line, built from three integers as "Version: M.m
 * build: B".
 */
#include "controls/aversion.h"

namespace kov {

aversion::aversion(QWidget *parent) : QLabel(parent) {}

QString aversion::versiontext(int major, int minor, int nonrelease)
{
    return QStringLiteral("Version: %1.%2 build: %3").arg(major).arg(minor).arg(nonrelease);
}

void aversion::open()
{
    setText(versiontext(KOV_VERSION_MAJOR, KOV_VERSION_MINOR, KOV_VERSION_NONRELEASE));
}

} // namespace kov
