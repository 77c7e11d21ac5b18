#include "admin/impression/ImpressionRapportAdmin.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/ImprimanteRapportCups.h"
#include "printing/rapports/RapportApercuImpression.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

// The printer the user has chosen last: the target keeps this one object while the print
// dialog puts another printer behind it.
class TImpressionRapportAdmin::TImprimanteChoisie : public IImprimanteRapport {
 public:
  explicit TImprimanteChoisie(std::unique_ptr<IImprimanteRapport> AImprimante)
      : FCourante(std::move(AImprimante)) {}

  void Choisir(std::unique_ptr<IImprimanteRapport> AImprimante) {
    // A job under way belongs to the printer it was started on.
    if (FCourante->EnCoursDImpression()) FCourante->Abandonner();
    FCourante = std::move(AImprimante);
  }

  std::string Nom() const override { return FCourante->Nom(); }
  TypeConfiguration Configuration() const override { return FCourante->Configuration(); }
  void SetConfiguration(const TypeConfiguration& AConfiguration) override {
    FCourante->SetConfiguration(AConfiguration);
  }
  std::vector<std::pair<std::string, int16_t>> Papiers() const override {
    return FCourante->Papiers();
  }
  TPrinterOrientation Orientation() const override { return FCourante->Orientation(); }
  void SetOrientation(TPrinterOrientation AOrientation) override {
    FCourante->SetOrientation(AOrientation);
  }
  int32_t Resolution() const override { return FCourante->Resolution(); }
  TSize TaillePhysique() const override { return FCourante->TaillePhysique(); }
  TSize ZoneImprimable() const override { return FCourante->ZoneImprimable(); }
  bool EnCoursDImpression() const override { return FCourante->EnCoursDImpression(); }
  void Abandonner() override { FCourante->Abandonner(); }
  void DebuterTravail(const std::string& ATitre) override { FCourante->DebuterTravail(ATitre); }
  void ImprimerPage(const TMetafile& APage, int32_t ARotation) override {
    FCourante->ImprimerPage(APage, ARotation);
  }
  bool TerminerTravail() override { return FCourante->TerminerTravail(); }

 private:
  std::unique_ptr<IImprimanteRapport> FCourante;
};

// The preview's view of the report: printing applies the printer's settings first, and after
// the print dialog the pages are generated again for the printer it chose.
class TImpressionRapportAdmin::TApercu : public TRapportApercuImpression {
 public:
  TApercu(TRapport& ARapport, TCibleRapportImprimante& ACible)
      : TRapportApercuImpression(ARapport), FRapport(ARapport), FCible(ACible) {}

  bool Lancer(int32_t APremiere, int32_t ADerniere) override {
    FCible.ConfigurerCible();
    if (!FApresDialogue) return TRapportApercuImpression::Lancer(APremiere, ADerniere);
    FRapport.LibererApercu();
    return FRapport.Lancer();
  }

  bool FApresDialogue = false;

 private:
  TRapport& FRapport;
  TCibleRapportImprimante& FCible;
};

namespace {

std::unique_ptr<IImprimanteRapport> OuvrirImprimante(const TypeServeurImpressionAdmin& AServeur,
                                                     const std::string& ADestination) {
  std::string destination = ADestination;
  if (destination.empty() && AServeur.Destinations)
    for (const TypeDestinationCups& offerte : AServeur.Destinations())
      if (offerte.ParDefaut) destination = offerte.Nom;
  std::vector<TypePapierCups> papiers;
  if (AServeur.Papiers) papiers = AServeur.Papiers(destination);
  return std::make_unique<TImprimanteRapportCups>(destination, std::move(papiers), AServeur.Envoi);
}

}  // namespace

TImpressionRapportAdmin::TImpressionRapportAdmin(TRapport& ARapport,
                                                 const std::string& ADestination,
                                                 TypeServeurImpressionAdmin AServeur)
    : FRapport(ARapport),
      FServeur(std::move(AServeur)),
      FImprimante(std::make_unique<TImprimanteChoisie>(OuvrirImprimante(FServeur, ADestination))) {
  FCible = std::make_unique<TCibleRapportImprimante>(
      ARapport, *FImprimante, [](const std::string& ATitre, const std::string& ATexte) {
        return MessageQuestion(ATexte, ATitre) == KReponseOui;
      });
  FRapport.SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleImprimante);
  bool modifiee = false;
  FCible->LireConfigurationCible(modifiee);
  FApercu = std::make_unique<TApercu>(ARapport, *FCible);
}

TImpressionRapportAdmin::~TImpressionRapportAdmin() {
  if (FRapport.CibleRapport() == FCible.get())
    FRapport.SetCibleRapport(nullptr, TypeCibleRapport::impCibleImprimante);
}

TCibleRapportImprimante& TImpressionRapportAdmin::Cible() const {
  return *FCible;
}

std::string TImpressionRapportAdmin::NomImprimante() const {
  return FImprimante->Nom();
}

int32_t TImpressionRapportAdmin::Copies() const {
  return FImprimante->Configuration().Copies;
}

bool TImpressionRapportAdmin::CopiesTriees() const {
  return FImprimante->Configuration().CopiesTriees;
}

std::vector<TypeDestinationCups> TImpressionRapportAdmin::Destinations() const {
  std::vector<TypeDestinationCups> destinations;
  if (FServeur.Destinations) destinations = FServeur.Destinations();
  for (TypeDestinationCups& destination : destinations)
    destination.ParDefaut = destination.Nom == FImprimante->Nom();
  return destinations;
}

IRapportApercu& TImpressionRapportAdmin::Apercu(bool AApresDialogue) {
  if (FRapport.NombrePagesApercu() == 0) FRapport.LancerApercu();
  FApercu->FApresDialogue = AApresDialogue;
  return *FApercu;
}

void TImpressionRapportAdmin::ConfigurerCible() {
  FCible->ConfigurerCible();
}

void TImpressionRapportAdmin::AppliquerChoixDialogue(const std::string& ADestination,
                                                     int32_t ACopies, bool ATriees) {
  if (ADestination != FImprimante->Nom()) {
    // The settings kept to be put back are the previous printer's: they go back now.
    FCible->LibererPagesCible();
    FImprimante->Choisir(OuvrirImprimante(FServeur, ADestination));
  }
  IImprimanteRapport::TypeConfiguration configuration = FImprimante->Configuration();
  configuration.Copies = std::max(1, ACopies);
  FImprimante->SetConfiguration(configuration);
  FCible->SetCollate(ATriees);
  SetConvertisseurUnites(nullptr);
  bool modifiee = false;
  FCible->LireConfigurationCible(modifiee);
  SetConvertisseurUnites(FCible->CreerConvertisseur());
}

bool TImpressionRapportAdmin::TraiterErreur(const std::exception& AErreur) {
  return TExceptionImpression::Traiter(AErreur);
}

}  // namespace calvane
