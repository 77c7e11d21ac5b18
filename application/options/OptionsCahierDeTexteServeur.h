#pragma once

namespace calvane {

// Registers the server's answers to the homework-book services: the product options of the
// trace of the automatic attachment and of homework in progressions, as the option records
// hold them when asked, and the file names of the loaded bases. Called once at start-up.
void EnregistrerOptionsCahierDeTexteServeur();

}  // namespace calvane
