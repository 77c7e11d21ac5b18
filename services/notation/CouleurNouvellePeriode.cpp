#include "services/notation/CouleurNouvellePeriode.h"

#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Entries 7 to 16 of the palette; the first six are the standard periods' and entry 6.
constexpr size_t kPremiereCandidate = 6;
constexpr int32_t kDerniereSemaine = 55;

bool SemaineDe(const TypeDomaine& ADomaine, int32_t ASemaine) {
  return ASemaine >= 0 && ASemaine <= kDerniereSemaine && ADomaine.Contient(ASemaine);
}

}  // namespace

TColor CouleurNouvellePeriode(TBaseXi& ABase, uint32_t ANumeroCalendrier, TColor AExclue,
                              const TypeDomaine& ADomaine) {
  const int32_t avant = ADomaine.PremiereSemaine() - 1;
  const int32_t apres = ADomaine.DerniereSemaine() + 1;
  TColor couleurAvant = 0, couleurApres = 0;
  std::array<int32_t, CouleursPeriodesCalendrier.size()> utilisations{};
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(ABase);
  for (uint32_t numero :
       TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(ABase).PeriodesDeCalendrier(
           ANumeroCalendrier, 2)) {
    TypePeriodeCalendrier periode;
    periodes.LireArticle(numero, periode);
    const auto couleur = static_cast<TColor>(periode.Couleur);
    if (SemaineDe(periode.DomainePeriode, avant)) couleurAvant = couleur;
    if (SemaineDe(periode.DomainePeriode, apres)) couleurApres = couleur;
    for (size_t entree = kPremiereCandidate; entree < CouleursPeriodesCalendrier.size(); ++entree)
      if (CouleursPeriodesCalendrier[entree] == couleur) ++utilisations[entree];
  }
  size_t choix = CouleursPeriodesCalendrier.size();
  for (size_t entree = kPremiereCandidate; entree < CouleursPeriodesCalendrier.size(); ++entree) {
    const TColor couleur = CouleursPeriodesCalendrier[entree];
    if (couleur == couleurAvant || couleur == couleurApres || couleur == AExclue) continue;
    if (choix == CouleursPeriodesCalendrier.size() || utilisations[entree] < utilisations[choix])
      choix = entree;
  }
  return choix == CouleursPeriodesCalendrier.size() ? 0 : CouleursPeriodesCalendrier[choix];
}

}  // namespace calvane
