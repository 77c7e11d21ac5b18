#pragma once

#include <QString>

class QWidget;

namespace calvane::essai {

// The application of the tests, created on first use, drawn off screen.
void AssurerApplication();
// Keeps the grab of a control as <name>.png in the artefacts folder of the build.
void GarderCapture(QWidget* AControle, const QString& ANom);

}  // namespace calvane::essai
