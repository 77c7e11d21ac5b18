/*
 * Binds a stored school base image to its in-memory base and prepares its stored tables. After
 * construction the image attaches the in-memory base and subscribes to its own events.
 * InstancierParametres then registers the parameters' holder, the tables and the notifications,
 * and adds the converters when there is a dictionary. The product and the version steer these
 * choices, so both must be settled before it runs.
 */
#include "storage/cadre/RuzBaseMrv.h"

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/CommandeNotification.h"
#include "foundation/basestockee/RuzDonneeParametresBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/parametresbase/ListeRuzParametresMrv.h"
#include "schooldata/parametresbase/RuzFichierParametresMorvex.h"
#include "storage/cadre/ConvertisseursPostLectureMrv.h"
#include "storage/cadre/RuzDonneeParametresBaseMrv.h"

namespace calvane {

TRuzBaseMrv::TRuzBaseMrv(TBaseXi& ABaseXi, int32_t AModeBase,
                         TRef<IListeRuzFormatterClass> AListeFormatters,
                         TypeVersion AVersionProgramme, TInstanciateursTables AInstanciateurs,
                         uint32_t AEtats)
    : TRuzBaseTrans(AModeBase, std::move(AListeFormatters), std::move(AVersionProgramme), AEtats),
      FBaseXiMrv(ABaseXi),
      FInstanciateurs(std::move(AInstanciateurs)) {}

// Called here because the members of this class are already destroyed when the base class's
// destructor runs.
TRuzBaseMrv::~TRuzBaseMrv() {
  TerminerTraitementALaDestruction();
}

// An in-memory base that is not a school base gets the plain transaction, as does one with no
// snapshot to give.
TRef<ITransactionBase> TRuzBaseMrv::NouvelleTransaction(bool ASimulation) {
  TRef<ITransactionBase> transaction = TRuzBaseTrans::NouvelleTransaction(ASimulation);
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&FBaseXiMrv)) {
    TypeTableauInfosTransaction infos = base->InfosRollbackCaches();
    if (!infos.empty()) transaction->AjouterInfosSupplementaires(std::move(infos));
  }
  return transaction;
}

void TRuzBaseMrv::AfterConstruction() {
  TRuzBaseTrans::AfterConstruction();
  SetBaseXi(&FBaseXiMrv);
  // The external files are looked for beside the base's file. A detached copy
  // shares the in-memory base but not the file: its name must not move them.
  AbonnerEvenements([this](TRuzBase&, TypeEvenementRuzBase AEvenement) {
    if (AEvenement != TypeEvenementRuzBase::evt_NomBaseChange || Etat(kEtatCopieDetachee)) return;
    if (auto* fichiers = dynamic_cast<TXiFichierExterne*>(
            FBaseXiMrv.GetTableFromType(TXiFichierExterne::ClasseStatique())))
      fichiers->SetNomFichierBase(GetNomBase());
  });
}

// A product set through SetProduitLu wins, 0 included, because only a negative value stands for
// none.
uint8_t TRuzBaseMrv::GetProduit() const {
  if (FProduitForce >= 0) return static_cast<uint8_t>(FProduitForce);
  return TRuzBase::GetProduit();
}

TXiClientServeur_* TRuzBaseMrv::TableParNomClasse(std::string_view ANomClasse) const {
  return FBaseXiMrv.PremiereTableNommee(ANomClasse);
}

TRef<TFichierRuzBase> TRuzBaseMrv::CreerFichierRuzBase() {
  auto fichier = Creer<TRuzFichierParametresMorvex>(*this);
  PreparerFichier(*fichier);
  return fichier;
}

// Hands over a function rather than a pointer, so the virtual ArticlesSupprimesDalvarin is asked
// at the time of use. It captures this, so the base must still exist when the file calls it.
void TRuzBaseMrv::PreparerFichier(TRuzFichierParametresMorvex& AFichier) {
  AFichier.SetArticlesSupprimes([this] { return ArticlesSupprimesDalvarin(); });
}

namespace {

// Null when the file object is of another class; the callers then do nothing or answer an empty
// list.
TRuzFichierParametresMorvex* FichierMorvexDe(TRuzBaseMrv& ABase) {
  return dynamic_cast<TRuzFichierParametresMorvex*>(&ABase.FichierRuzBase());
}

}  // namespace

void TRuzBaseMrv::SetSiteWebSupport(std::string ASiteWeb) {
  if (TRuzFichierParametresMorvex* fichier = FichierMorvexDe(*this))
    fichier->SetSiteWebSupport(std::move(ASiteWeb));
}

std::vector<TRuzParametresBase*> TRuzBaseMrv::RuzParametres() {
  TRuzFichierParametresMorvex* fichier = FichierMorvexDe(*this);
  return fichier ? fichier->RuzParametres() : std::vector<TRuzParametresBase*>();
}

void TRuzBaseMrv::LireParametres(IFormatter& AFormateur) {
  FichierRuzBase().LireParametres(AFormateur);
}

void TRuzBaseMrv::EcrireParametres(IFormatter& AFormateur) {
  FichierRuzBase().EcrireParametres(AFormateur);
}

void TRuzBaseMrv::CreerElements() {
  // The records reach their blocks through the school base object.
  const TypeVersion premiere = TRuzDonneeParametresBaseMrv::PremiereVersion(GetProduit());
  // A version equal to the first one passes; a lower one gets neither holder nor records.
  if (dynamic_cast<TBaseXiMrv*>(&FBaseXiMrv) && !(GetVersionBase() < premiere)) {
    auto donnee = CreerPossede<TRuzDonneeParametresBaseMrv>();
    // The records are made before the move, which leaves donnee null.
    CreerRuzParametresMrv(*this, *donnee, [this] { return GetProduit(); });
    EnregistrerRuzDonnee(std::move(donnee));
  }
}

void TRuzBaseMrv::InstancierParametres() {
  TRuzBaseTrans::InstancierParametres();
  CreerElements();
  for (const TInstanciateurTable& instanciateur : FInstanciateurs.Liste())
    instanciateur.Instancier(*this);
  EnregistrerRuzDonnee(CreerPossede<TRuzDonneeNotification>(&FBaseXiMrv.Invocateurs()));
  // Only a read from another version has a dictionary.
  TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
  if (!convertisseurs) return;
  // The order of the names wins over that of the factories. A name without a factory, or whose
  // Creer is null, is passed over without an error.
  for (std::string_view nom : NomsConvertisseursPostLecture(GetProduit(), GetVersionBase()))
    for (const TFabriqueConvertisseurPostLecture& fabrique : FFabriquesConvertisseurs)
      if (fabrique.Nom == nom && fabrique.Creer)
        convertisseurs->AjouterConvertisseur(std::string(nom), fabrique.Creer(*this));
}

}  // namespace calvane
