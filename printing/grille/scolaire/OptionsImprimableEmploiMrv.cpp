/*
 * Constructs the timetable's print options and moves them to and from stored properties. The
 * classes form a chain in which LireProps and EcrireProps first call the parent, then handle the
 * fields of their own level. The two Lier functions name the properties once for both directions,
 * and the liaison passed in decides whether fields are read or written. A property added there is
 * therefore both saved and restored.
 */
#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/CustomTime.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/moteur/LiaisonProprietes.h"

namespace calvane {

namespace {

void LierGrilleMrv(const TLiaisonProprietes& ALiaison, TOptionsImprimableGrilleMrv& AOptions) {
  ALiaison.Lier("NbTranchesParGrille", AOptions.FNbTranchesParGrille);
  // The stored name differs from the field's name; both directions use it, so renaming it would
  // miss values already stored.
  ALiaison.LierBooleen("OptimiserNbLignesParPage", AOptions.FOptimiserNbTranchesParPage);
  ALiaison.LierEntier("CouleurCours", AOptions.FCouleurCours);
}

void LierEmploi(const TLiaisonProprietes& ALiaison, TOptionsImprimableEmploiMrv& AOptions) {
  ALiaison.LierEntier("GrilleAImprimer", AOptions.FGrilleAImprimer);
  ALiaison.LierBooleen("AvecCoursAnnules", AOptions.FAvecCoursAnnules);
  ALiaison.LierBooleen("SaufRecouvrement", AOptions.FSaufRecouvrement);
  ALiaison.LierBooleen("SaufRecouvrementPartiel", AOptions.FSaufRecouvrementPartiel);
  ALiaison.LierBooleen("AvecCoursGAEV", AOptions.FAvecCoursGAEV);
  ALiaison.LierBooleen("EstZAVParQuinzaine", AOptions.FEstZAVParQuinzaine);
  ALiaison.Groupe("InfosComplementaires");
  // The last argument follows the width of the field: 2 for the uint16_t Infos, 1 for the uint8_t
  // sets. It must change with the field's type.
  ALiaison.LierSet("InfosComplementaires.Infos", &AOptions.FInfosComplementaires.Infos, 2);
  ALiaison.LierSet("InfosComplementaires.FormatNomProf",
                   &AOptions.FInfosComplementaires.FormatNomProf, 1);
  ALiaison.LierSet("InfosComplementaires.FormatNomEqPed",
                   &AOptions.FInfosComplementaires.FormatNomEqPed, 1);
  ALiaison.LierBooleen("ImprimerEmploisModifies", AOptions.FImprimerEmploisModifies);
  ALiaison.LierSet("SubstitutionFichiers", &AOptions.FSubstitutionFichiers, 1);
}

}  // namespace

// Installs a TRenduCoursMRV in the base, which RenduCoursMrv relies on later. The title options
// may be null.
TOptionsImprimableGrilleMrv::TOptionsImprimableGrilleMrv(
    std::unique_ptr<TOptionsTitreMrv> AOptionsTitre)
    : TOptionsImprimableGrille(std::make_unique<TRenduCoursMRV>()),
      FOptionsTitre(std::move(AOptionsTitre)),
      FDateModification(TUtilitaireDateTime::Maintenant()) {
  // The body runs after the base constructor, so these two settings replace whatever the base had
  // put there.
  FFiltreCours = Filtre(impAvecClassePourClasse) | Filtre(impAvecPartiePourClasse);
  FRenduGrille->FRecreation = false;
}

TOptionsImprimableGrilleMrv::~TOptionsImprimableGrilleMrv() = default;

TRenduCoursMRV& TOptionsImprimableGrilleMrv::RenduCoursMrv() const {
  // The base hands back the general rendering type; if the object is of another class, the caller
  // gets EInvalidCast instead of a null reference.
  auto* rendu = dynamic_cast<TRenduCoursMRV*>(&RenduCours());
  if (rendu == nullptr) throw EInvalidCast("TOptionsImprimableGrilleMrv : rendu des cours");
  return *rendu;
}

void TOptionsImprimableGrilleMrv::LireProps(const TProprietes& AProprietes) {
  TOptionsImprimableGrille::LireProps(AProprietes);
  // Without title options the title properties are skipped, in reading as in writing.
  if (FOptionsTitre) FOptionsTitre->LireProps(AProprietes);
  RenduCours().LireProps(AProprietes);
  LierGrilleMrv(TLiaisonProprietes::Lecture(AProprietes), *this);
}

void TOptionsImprimableGrilleMrv::EcrireProps(TProprietes& AProprietes) const {
  TOptionsImprimableGrille::EcrireProps(AProprietes);
  if (FOptionsTitre) FOptionsTitre->EcrireProps(AProprietes);
  RenduCours().EcrireProps(AProprietes);
  // LierGrilleMrv takes modifiable options because it also serves reading, hence the cast in this
  // const method.
  LierGrilleMrv(TLiaisonProprietes::Ecriture(AProprietes),
                const_cast<TOptionsImprimableGrilleMrv&>(*this));
}

void TOptionsImprimableGrilleMultipleMrv::LireProps(const TProprietes& AProprietes) {
  TOptionsImprimableGrilleMrv::LireProps(AProprietes);
  const TLiaisonProprietes liaison = TLiaisonProprietes::Lecture(AProprietes);
  liaison.Lier("NombreGrilleX", FNombreGrilleX);
  liaison.Lier("NombreGrilleY", FNombreGrilleY);
}

void TOptionsImprimableGrilleMultipleMrv::EcrireProps(TProprietes& AProprietes) const {
  TOptionsImprimableGrilleMrv::EcrireProps(AProprietes);
  const TLiaisonProprietes liaison = TLiaisonProprietes::Ecriture(AProprietes);
  // Lier takes modifiable variables and this method is const, so the two counts go through local
  // copies.
  int32_t x = FNombreGrilleX, y = FNombreGrilleY;
  liaison.Lier("NombreGrilleX", x);
  liaison.Lier("NombreGrilleY", y);
}

// Delegates with default title options, so a timetable built this way has a title object.
TOptionsImprimableEmploiMrv::TOptionsImprimableEmploiMrv()
    : TOptionsImprimableEmploiMrv(std::make_unique<TOptionsTitreMrv>()) {}

TOptionsImprimableEmploiMrv::TOptionsImprimableEmploiMrv(
    std::unique_ptr<TOptionsTitreMrv> AOptionsTitre)
    : TOptionsImprimableGrilleMultipleMrv(std::move(AOptionsTitre)) {}

void TOptionsImprimableEmploiMrv::LireProps(const TProprietes& AProprietes) {
  // The parent call brings in the grid, title, rendering and grid counts before the timetable's
  // own switches.
  TOptionsImprimableGrilleMultipleMrv::LireProps(AProprietes);
  LierEmploi(TLiaisonProprietes::Lecture(AProprietes), *this);
}

void TOptionsImprimableEmploiMrv::EcrireProps(TProprietes& AProprietes) const {
  TOptionsImprimableGrilleMultipleMrv::EcrireProps(AProprietes);
  LierEmploi(TLiaisonProprietes::Ecriture(AProprietes),
             const_cast<TOptionsImprimableEmploiMrv&>(*this));
}

}  // namespace calvane
