#include "services/tests/fuzz/EntreesFuzzServices.h"

#include <sstream>

#include "services/administration/DBase.h"
#include "services/administration/ReponseRequetesENT.h"

namespace calvane::fuzz {

namespace {

// A portal's reply: whatever it holds, every item read has its two logins.
void ReponsesENT(std::span<const uint8_t> AOctets) {
  for (const TypeCoupleCle& couple : LireReponseRequetesENT(AOctets))
    if (!couple.NodeIdCalvane || !couple.NodeIdENT) __builtin_trap();
}

// A table file: its structure, then every field of every live record read as text, as
// "Matieres.dbf" is.
void FichiersDBase(std::span<const uint8_t> AOctets) {
  std::istringstream flux(std::string(Vue(AOctets)));
  Essayer([&] {
    TFichierDBase_ fichier(flux, "f.dbf");
    TActionLectureArticleDBaseCallBack action([](TFichierDBase_& AFichier) {
      std::string valeur;
      for (const auto& champ : AFichier.Champs()) {
        AFichier.LireValeur(*champ, true);
        if (champ->Genre() == TypeGenreChampDBase::Chaine)
          LireChaine(AFichier, champ->Nom(), valeur, false);
      }
      LireChaine(AFichier, "MAT", valeur, true);
      return false;
    });
    fichier.ParcourirArticles(action);
  });
}

constexpr TEntreeFuzz KEntrees[] = {
    {"services_reponses_ent", ReponsesENT},
    {"services_fichiers_dbase", FichiersDBase},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzServices() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzServices(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
