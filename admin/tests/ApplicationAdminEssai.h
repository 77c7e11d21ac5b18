#pragma once

#include <QString>

class QWidget;

namespace calvane::essai {

// The application of the administration tests, created on first use off screen and freed
// once the tests are run, before the toolkit's own statics go.
void AssurerApplicationAdmin();
// Keeps the grab of a control as <name>.png in the administration artefacts of the build.
void GarderCaptureAdmin(QWidget* AControle, const QString& ANom);

}  // namespace calvane::essai
