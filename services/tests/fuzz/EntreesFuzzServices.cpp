#include "services/tests/fuzz/EntreesFuzzServices.h"

#include <sstream>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/administration/DBase.h"
#include "services/administration/ReponseRequetesENT.h"
#include "services/cahierdetexte/ProgrammesOfficiels.h"
#include "services/people/ImplServiceMrv_Eleve.h"
#include "services/structure/ImplServiceMrv_ModificationRessource.h"
#include "services/structure/ImplServiceMrv_PartieDeClasse.h"
#include "services/structure/ImplServiceMrv_Partition.h"
#include "services/structure/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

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

// A demo base with its stored tables and the structure services registered on it.
struct TBancServicesStructure {
  TBancServicesStructure() {
    EnregistrerServiceEleve();
    EnregistrerServiceModificationRessource();
    EnregistrerServiceRelationPartiesDeClasse();
    EnregistrerServicePartition();
    EnregistrerServicePartieDeClasse();
    TServiceInvocable::CreerService<TServiceEleve>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceModificationRessource>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(Liste, *Image.Ruz,
                                                                     *Essai.FBase);
    TServiceInvocable::CreerService<TServicePartition>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServicePartieDeClasse>(Liste, *Image.Ruz, *Essai.FBase);
    // The services reach each other through the base.
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
    const uint32_t classe = Essai.NouvelleClasse("6A");
    Essai.NouvellePartie(classe, "A");
    Essai.NouvellePartie(classe, "B");
    Essai.NouvelEleve("Martin");
  }
  ~TBancServicesStructure() {
    TSetupBaseXi::SetServices(*Essai.FBase, nullptr);
    Liste.Vider();
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
};

// A peer's call: the first byte picks the interface, the second the slot, the rest are the
// parameters. It runs in a trial transaction, always rolled back, so that each input meets
// the same base.
void AppelsServicesStructure(std::span<const uint8_t> AOctets) {
  if (AOctets.size() < 2) return;
  static TBancServicesStructure banc;
  static const TGUID interfaces[] = {IServiceEleve::IID,
                                     IServicePhotoEleve::IID,
                                     IServiceModificationRessource::IID,
                                     IServiceRelationPartiesDeClasse::IID,
                                     IServicePartition::IID,
                                     IServicePartieDeClasse::IID};
  const TGUID& interface = interfaces[AOctets[0] % std::size(interfaces)];
  TOctets parametres(AOctets.begin() + 2, AOctets.end());
  TRef<ITransactionBase> transaction;
  banc.Essai.FBase->CreerTransaction(true, transaction);
  Essayer([&] {
    banc.Liste.InvoquerViaProxy(interface, AOctets[1], nullptr, std::move(parametres), {});
  });
  if (transaction) transaction->Rollback();
}

// A curricula file: whatever it holds, the tree read stays within the file's bounds.
void Programmes(std::span<const uint8_t> AOctets) {
  size_t noeuds = 0;
  auto compter = [&](auto& ASoi, const std::vector<TypeNoeudProgramme>& ANoeuds) -> void {
    for (const TypeNoeudProgramme& noeud : ANoeuds) {
      ++noeuds;
      ASoi(ASoi, noeud.Fils);
    }
  };
  const TProgrammesOfficiels programmes = TProgrammesOfficiels::Lire(Vue(AOctets));
  for (const TypeNiveauProgramme& niveau : programmes.Niveaux())
    for (const TypeMatiereProgramme& matiere : niveau.Matieres) compter(compter, matiere.Elements);
  if (noeuds > TProgrammesOfficiels::KNombreElementsMax) __builtin_trap();
}

constexpr TEntreeFuzz KEntrees[] = {
    {"services_reponses_ent", ReponsesENT},
    {"services_fichiers_dbase", FichiersDBase},
    {"services_appels_structure", AppelsServicesStructure},
    {"services_programmes", Programmes},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzServices() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzServices(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
