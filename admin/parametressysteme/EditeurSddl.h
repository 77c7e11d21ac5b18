#pragma once

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace calvane {

// The rights of one principal over a URL reservation: listen, delegate.
struct TypeDroitPrincipal {
  std::string Sid;
  bool Ecouter = false;
  bool Deleguer = false;
  friend bool operator==(const TypeDroitPrincipal&, const TypeDroitPrincipal&) = default;
};

// The editable form of a reservation's descriptor: "D:", optional flags (AR, AI, P), then
// allow entries "(A;;<rights>;;;<SID>)" whose rights are GA, GX and GW. Anything else (deny
// or object entries, other rights, texts over 10000 bytes or 64 entries) is not for this editor:
// false.
bool LireDroitsSddl(std::string_view ASddl, std::vector<TypeDroitPrincipal>& ADroits);
// Principals without any right are left out; both rights are written "GXGW".
std::string EcrireDroitsSddl(const std::vector<TypeDroitPrincipal>& ADroits);

// Our permissions editor: "Écouter" and "Déléguer" per principal.
class TEditeurSddl {
 public:
  // Shows the rights of ASddl for the object; answers whether the text came back changed,
  // and gives it back. Raises when the descriptor is not of the editable form.
  static bool Editer(QWidget* AProprietaire, const std::string& ANomObjet, std::string& ASddl);
};

}  // namespace calvane
