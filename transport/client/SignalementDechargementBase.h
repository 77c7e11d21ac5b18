#pragma once

namespace calvane {

// Sends TCommandeSignalerDechargementBase without waiting to the data server
// (the interlocutor of kind 1). Nothing is sent without that interlocutor.
void SignalerDechargementBase();

}  // namespace calvane
