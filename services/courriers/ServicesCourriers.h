#pragma once

namespace calvane {

// Registers the descriptions of the letter-template, sent-letter and e-mail-template interfaces
// and the letter templates' result classes; called at start-up.
void EnregistrerServicesCourriers();

}  // namespace calvane
