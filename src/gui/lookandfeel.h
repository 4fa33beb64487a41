#pragma once

#include <QString>

// The application-wide palette and style sheet that give every window its light grey look.
void applyLookAndFeel();

QString applicationStyleSheet();
