#include "application/bases/CacheFichiersExternesServeur.h"

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/base/BaseXi.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/fichiers/GestionnaireCacheFichiersExternes.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "storage/cadre/I_ListeRuzBases.h"

namespace calvane {

namespace {

TGestionnaireCacheFichiersExternes* CacheDeLImage(TRuzBase& AImage) {
  TBaseXi* base = AImage.GetBaseXi();
  return base ? TGestionnaireCacheFichiersExternes::De(*base) : nullptr;
}

TGestionnaireCacheFichiersExternes* CacheBaseAffichee() {
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  TBaseXi* base = liste ? liste->GetBaseXi(liste->GetRangBaseAffichee()) : nullptr;
  return base ? TGestionnaireCacheFichiersExternes::De(*base) : nullptr;
}

TRef<IInterface> CreerServiceFichierExterne(const TContexteServiceLocalMrv& AContexte) {
  for (IInterface* candidat : {AContexte.RuzBase, AContexte.Base})
    if (auto* image = dynamic_cast<TRuzBase*>(candidat))
      if (TBaseXi* base = image->GetBaseXi())
        if (auto* table = dynamic_cast<TXiFichierExterne*>(
                base->GetTableFromType(TXiFichierExterne::ClasseStatique())))
          return Creer<TServiceFichierExterne>(*table, table->GetRepertoireRollBack());
  return nullptr;
}

}  // namespace

void InstallerCacheFichiersExternes(TBaseXi& ABase, TRuzBase& AImage) {
  TGestionnaireCacheFichiersExternes::TDependances dependances;
  TRuzBase* image = &AImage;
  dependances.RangBase = [image] {
    const TRef<IListeRuzBases> liste = ListeRuzBases();
    const int32_t rang = liste ? liste->RangDeRuzBase(image) : -1;
    return rang < 0 ? 0u : static_cast<uint32_t>(rang);
  };
  ABase.AttacherObjet(
      TGestionnaireCacheFichiersExternes::ClasseStatique(),
      CreerPossede<TGestionnaireCacheFichiersExternes>(ABase, std::move(dependances)).release(),
      true);
  // The image may outlive the base: each event finds the cache through the base it holds then.
  AImage.AbonnerEvenements([](TRuzBase& ARuzBase, TypeEvenementRuzBase AEvenement) {
    TGestionnaireCacheFichiersExternes* cache = CacheDeLImage(ARuzBase);
    if (!cache) return;
    if (AEvenement == TypeEvenementRuzBase::evt_FinLectureBase)
      cache->Demarrer(ARuzBase.GetNomBase());
    else if (AEvenement == TypeEvenementRuzBase::evt_AvantFermetureBase)
      cache->Arreter();
  });
}

void EnregistrerFabriqueServiceFichierExterne() {
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFichierExterne", &CreerServiceFichierExterne,
      {{"IServiceFichierExterne", IServiceFichierExterne::IID, nullptr}});
}

void TCacheFichiersExternesBaseAffichee::SurReceptionFlux(
    uint32_t AIdent, const std::string& AGuidSession,
    TypeCompteRenduActionFichierExterne ACompteRendu, const std::vector<uint8_t>& AFlux) {
  if (TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee())
    cache->SurReceptionFlux(AIdent, AGuidSession, ACompteRendu, AFlux);
}

void TCacheFichiersExternesBaseAffichee::ChangerPriorite(uint32_t ANumeroFichier,
                                                         uint32_t APriorite) {
  if (TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee())
    cache->ChangerPriorite(ANumeroFichier, APriorite);
}

bool TCacheFichiersExternesBaseAffichee::JournalActif() {
  TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee();
  return cache && cache->JournalActif();
}

void TCacheFichiersExternesBaseAffichee::DeclencherJournal() {
  if (TGestionnaireCacheFichiersExternes* cache = CacheBaseAffichee()) cache->DeclencherJournal();
}

}  // namespace calvane
