#include "printing/grille/OptionsImprimableGrille.h"

#include <algorithm>

#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/LiaisonProprietes.h"

namespace calvane {

namespace {

constexpr int32_t kJoursLus = 7;
const std::string kCleJour = "RenduGrille.JoursUtiles.iJour";

int32_t MillimetresEnPixels(Extended AMillimetres) {
  return std::max(1, ConvertisseurUnites().CentimetresEnPixelsX(AMillimetres / 10));
}

// The persisted fields in the order they are written.
void LierOptions(const TLiaisonProprietes& ALiaison, TOptionsImprimableGrille& AOptions) {
  TRenduGrille& rendu = *AOptions.FRenduGrille;
  ALiaison.Lier("NbGrillesMaxParPage", AOptions.FNbGrillesMaxParPage);
  ALiaison.LierBooleen("OptimiserNbGrillesParPage", AOptions.FOptimiserNbGrillesParPage);
  ALiaison.LierBooleen("AutoriserSautPageAnticipe", AOptions.FAutoriserSautPageAnticipe);
  ALiaison.LierBooleen("IgnorerGrillesVides", AOptions.FIgnorerGrillesVides);
  ALiaison.LierEntier("HorairesAffiches", AOptions.FHorairesAffiches);
  ALiaison.LierSet("PositionsHoraire", &AOptions.FPositionsHoraire, 1);
  ALiaison.LierSet("PositionsTranche", &AOptions.FPositionsTranche, 1);
  ALiaison.Groupe("RenduGrille");
  ALiaison.LierBooleen("RenduGrille.SeulementHorairesUtiles", rendu.FSeulementHorairesUtiles);
  ALiaison.LierBooleen("RenduGrille.SeulementTranchesUtiles", rendu.FSeulementTranchesUtiles);
  ALiaison.Lier("RenduGrille.iHeureDebut", rendu.FHeureDebut);
  ALiaison.Lier("RenduGrille.iHeureFin", rendu.FHeureFin);
  ALiaison.LierBooleen("DatesJourParJour", AOptions.FDatesJourParJour);
  if (ALiaison.EnLecture()) {
    // Seven keys at most are read back, whatever was written.
    std::vector<int32_t> jours;
    for (int32_t i = 0; i < kJoursLus; ++i) {
      const std::string cle = kCleJour + std::to_string(i);
      if (ALiaison.Source()->ProprieteExiste(cle))
        jours.push_back(ALiaison.Source()->Get(cle, int32_t{0}));
    }
    rendu.FJoursUtiles = jours.empty() ? std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6} : jours;
  } else {
    ALiaison.Groupe("RenduGrille.JoursUtiles");
    for (size_t i = 0; i < rendu.FJoursUtiles.size(); ++i)
      ALiaison.Cible()->Ajouter(kCleJour + std::to_string(i), rendu.FJoursUtiles[i]);
  }
  ALiaison.LierBooleen("RenduGrille.HorairesEnLignes", rendu.FHorairesEnLignes);
  ALiaison.LierBooleen("RenduGrille.EncadrerTranches", rendu.FEncadrerTranches);
  ALiaison.LierBooleen("RenduGrille.EncadrerHoraires", rendu.FEncadrerHoraires);
  ALiaison.LierBooleen("RenduGrille.DemiPension", rendu.FDemiPension);
  ALiaison.LierBooleen("RenduGrille.Recreation", rendu.FRecreation);
  ALiaison.LierBooleen("RenduGrille.QuadrillerFond", rendu.FQuadrillerFond);
  ALiaison.Lier("RenduGrille.CouleurCoursUni", rendu.FCouleurCoursUni);
  ALiaison.LierSet("RenduGrille.Disponibilites", &rendu.FDisponibilites, 1);
  ALiaison.Lier("PiedGrilles", AOptions.FPiedGrilles);
  ALiaison.LierBooleen("AutoriserRepetitionGrilles", AOptions.FAutoriserRepetitionGrilles);
  ALiaison.Groupe("PoliceTranches");
  ALiaison.Lier("PoliceTranches.TailleSouhaitee", AOptions.FPoliceTranches.FTailleSouhaitee);
  ALiaison.Lier("PoliceTranches.TailleMin", AOptions.FPoliceTranches.FTailleMin);
  ALiaison.Lier("PoliceTranches.Nom", AOptions.FPoliceTranches.FNom);
  ALiaison.Lier("LargeurMaxTranche", AOptions.FLargeurMaxTranche);
  ALiaison.LierBooleen("AucunePrecisionPeriode", AOptions.FAucunePrecisionPeriode);
  ALiaison.LierBooleen("PreciserLaQuinzaine2", AOptions.FPreciserLaQuinzaine);
  ALiaison.LierBooleen("LegendePriorite", AOptions.FLegendePriorite);
  ALiaison.LierSet("FiltresCours", &AOptions.FFiltreCours, 4);
}

}  // namespace

int32_t TRenduGrille::PenWidthDemiPension() const {
  return MillimetresEnPixels(FPenWidthMMDemiPension);
}
int32_t TRenduGrille::PenWidthRecreation() const {
  return MillimetresEnPixels(FPenWidthMMRecreation);
}
int32_t TRenduGrille::PenWidthJourSemaine() const {
  return MillimetresEnPixels(FPenWidthMMJourSemaine);
}
int32_t TRenduGrille::MargesHorairesDansCours() const {
  return MillimetresEnPixels(FMargesMMHorairesDansCours);
}

void TRenduCours::LireProps(const TProprietes&) {}
void TRenduCours::EcrireProps(TProprietes&) const {}

TOptionsImprimableGrille::TOptionsImprimableGrille(std::unique_ptr<TRenduCours> ARenduCours)
    : FRenduGrille(std::make_unique<TRenduGrille>()), FRenduCours(std::move(ARenduCours)) {
  if (!FRenduCours) FRenduCours = std::make_unique<TRenduCours>();
}

TOptionsImprimableGrille::~TOptionsImprimableGrille() = default;

void TOptionsImprimableGrille::LireProps(const TProprietes& AProprietes) {
  TOptionsImprimable::LireProps(AProprietes);
  LierOptions(TLiaisonProprietes::Lecture(AProprietes), *this);
}

void TOptionsImprimableGrille::EcrireProps(TProprietes& AProprietes) const {
  TOptionsImprimable::EcrireProps(AProprietes);
  // The walk only reads the fields when it writes.
  LierOptions(TLiaisonProprietes::Ecriture(AProprietes),
              const_cast<TOptionsImprimableGrille&>(*this));
}

}  // namespace calvane
