#pragma once

// The identities of the meeting planner's services, which peers share: they travel on the wire
// and the data-server stand-in names the same ones. Drawn once; never change them.

namespace calvane {

inline constexpr const char kGuidIServiceRencontreDirect[] =
    "{A1ECB47B-77AA-43AA-87F3-15C23275C1B4}";
inline constexpr const char kGuidIServiceSessionRencontre[] =
    "{A182680C-8369-466F-94E7-B557E8FC70F8}";
inline constexpr const char kGuidIServiceDisponibiliteRencontre[] =
    "{815E7F42-1C18-426A-B1CF-06DA31F62822}";

}  // namespace calvane
