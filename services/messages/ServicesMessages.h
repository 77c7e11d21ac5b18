#pragma once

namespace calvane {

// Registers the descriptions of the sent-SMS and SMS-template interfaces; called at start-up.
void EnregistrerServicesMessages();

}  // namespace calvane
