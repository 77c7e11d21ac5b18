#include "schooldata/parametresbase/RuzParametresMrv_Ressources.h"

#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

constexpr int32_t KGenresNomsRessourcesRuzParametres = 4;

// Before 22 a final "#" or "&" was not yet doubled by its escape.
std::string EchapperFinRessourcesRuzParametres(std::string ATexte) {
  if (!ATexte.empty() && (ATexte.back() == '#' || ATexte.back() == '&'))
    ATexte.insert(ATexte.size() - 1, "&");
  return ATexte;
}

}  // namespace

void TRuzParametresRessources::Lire(IFormatter& AFormateur) {
  auto* ressources = Bloc<TParametresRessources>();
  const TypeVersion version = VersionBase();
  if (!ressources || !(version < TypeVersion{24}))
    return TRuzParametresBaseMorvex::Lire(AFormateur);
  const bool echapper = version < TypeVersion{22};
  auto texte = [&](IFormatter& AFormat) {
    std::string valeur = LireStringRuzParametres(AFormat);
    return echapper ? EchapperFinRessourcesRuzParametres(std::move(valeur)) : valeur;
  };
  IFormatter& f = AFormateur;
  LireEntete(f);
  ressources->SetPrefixerPartieAvecClasse(LireBooleenRuzParametres(f));
  ressources->SetPrefixerPartieAvecMatiere(LireBooleenRuzParametres(f));
  ressources->SetPrefixePartieStd(texte(f));
  LireStringRuzParametres(f);
  for (int32_t genre = 0; genre < KGenresNomsRessourcesRuzParametres; ++genre)
    ressources->SetNomPartiePredefini(genre, LireStringRuzParametres(f));
  for (int32_t genre = 0; genre < KGenresNomsRessourcesRuzParametres; ++genre)
    ressources->SetNomPartitionPredefini(genre, LireStringRuzParametres(f));
  ressources->SetPrefixerPartiesDblAvecClasse(LireBooleenRuzParametres(f));
  ressources->SetSuffixePartiesDbl(texte(f));
  LireCanary(f);
  for (int32_t rang = 0; rang < KGenresNomsRessourcesRuzParametres; ++rang)
    ressources->SetPaternNomGroupe(rang,
                                   static_cast<TEnumOptionsNomGroupe>(LireOctetRuzParametres(f)));
  ressources->SetSuffixeNomGroupe(LireStringRuzParametres(f));
  LireCanary(f);
  ressources->SetValeurQuotiteProfesseurParDefaut(LireDoubleRuzParametres(f));
}

}  // namespace calvane
