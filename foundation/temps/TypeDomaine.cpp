#include "foundation/temps/TypeDomaine.h"

namespace calvane {

namespace {
bool SemaineValide(int32_t semaine) {
  return semaine >= 1 && semaine <= 52;
}
}  // namespace

TypeDomaine TypeDomaine::DepuisMot(uint64_t AMot) {
  TypeDomaine domaine;
  AMot &= kMasqueSemaines;
  for (size_t i = 0; i < domaine.FSemaines.size(); ++i)
    domaine.FSemaines[i] = static_cast<uint8_t>(AMot >> (8 * i));
  return domaine;
}

uint64_t TypeDomaine::Mot() const {
  uint64_t mot = 0;
  for (size_t i = 0; i < FSemaines.size(); ++i) mot |= uint64_t{FSemaines[i]} << (8 * i);
  return mot & kMasqueSemaines;
}

bool TypeDomaine::Contient(int32_t ASemaine) const {
  return SemaineValide(ASemaine) && (Mot() >> ASemaine & 1) != 0;
}

void TypeDomaine::AjouterSemaine(int32_t ASemaine) {
  if (SemaineValide(ASemaine)) *this = DepuisMot(Mot() | uint64_t{1} << ASemaine);
}

void TypeDomaine::EnleverSemaine(int32_t ASemaine) {
  if (SemaineValide(ASemaine)) *this = DepuisMot(Mot() & ~(uint64_t{1} << ASemaine));
}

void TypeDomaine::AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin) {
  for (int32_t s = ASemaineDebut; s <= ASemaineFin; ++s) AjouterSemaine(s);
}

}  // namespace calvane
