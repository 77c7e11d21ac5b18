#include "foundation/basestockee/CommandeModification.h"

#include "foundation/objet/LienInterfaces.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/I_JournalEvenements.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSDonneeInconnue{"CommandeModification_SDonneeInconnue", 61731,
                                            "Commande ignorée : donnée \"%s\" inconnue de la base"};
constexpr TChaineRessource kSCommandes{"CommandeModification_SCommandes", 61732,
                                       "Erreurs de traitement des commandes"};

// Kept by a command class's meta-information: its alias's, through the link
// of the alias.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
  CALVANE_CLASSE(TDelegueAvecAliasCommande, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAvecAliasCommande)

 public:
  explicit TDelegueAvecAliasCommande(TRef<ILienInterfaces> ALien) : FLien(std::move(ALien)) {}
  TRef<IMetaInfo> GetMetaInfoAlias() override {
    return Interroger<IMetaInfo>(FLien->GetInterface());
  }

 private:
  TRef<ILienInterfaces> FLien;
};

// Kept by an alias's meta-information: the command class's, through the link
// of the class.
class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
  CALVANE_CLASSE(TDelegueAliasCommande, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAliasCommande)

 public:
  explicit TDelegueAliasCommande(TRef<ILienInterfaces> ALien) : FLien(std::move(ALien)) {}
  TRef<IMetaInfo> GetMetaInfoCommande() override {
    return Interroger<IMetaInfo>(FLien->GetInterface());
  }

 private:
  TRef<ILienInterfaces> FLien;
};

constexpr std::string_view kNil = "NIL";

IBinaryFormatter& Binaire(IFormatter& AFormateur) {
  auto* binaire = dynamic_cast<IBinaryFormatter*>(&AFormateur);
  if (!binaire) throw EInvalidCast("Formateur binaire attendu");
  return *binaire;
}

}  // namespace

void TCommandeModification::DeclarerAlias(const TRef<IMetaInfoClasse>& AMetaInfo,
                                          const TRef<IMetaInfo>& AAlias) {
  TVerrouMetaInfo verrou;
  if (!AMetaInfo || !AAlias || Interroger<IAvecAliasCommande>(AMetaInfo)) return;
  TReferencementMutuelDInterfaces* groupe = TReferencementMutuelDInterfaces::Nouveau();
  // From here the group belongs to these two links.
  TRef<ILienInterfaces> lienClasse = groupe->GetLienInterfaces(IAvecAliasCommande::IID);
  TRef<ILienInterfaces> lienAlias = groupe->GetLienInterfaces(IAliasCommande::IID);
  lienClasse->SetInterface(Interroger<IInterface>(AMetaInfo).get());
  lienAlias->SetInterface(Interroger<IInterface>(AAlias).get());
  AMetaInfo->AjouterExtension(IAvecAliasCommande::IID,
                              Creer<TDelegueAvecAliasCommande>(lienAlias).get());
  AAlias->AjouterExtension(IAliasCommande::IID, Creer<TDelegueAliasCommande>(lienClasse).get());
}

void TCommandeModification::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  AFormateur.EcrireString(FRuzDonnee ? FRuzDonnee->GetNom() : FNom);
}

void TCommandeModification::Deserialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation&) {
  AFormateur.LireString(FNom);
  FRuzDonnee = RuzDonneeDuContexte(AFormateur, FNom);
}

TCommandeModificationArticle::TCommandeModificationArticle(TCustomRuzDonnee* ATable,
                                                           uint8_t AModification, uint32_t AIdent,
                                                           std::string ALigne)
    : TCommandeModification(ATable),
      FModification(AModification),
      FIdent(AIdent),
      FLigne(std::move(ALigne)) {}

TRef<IMetaInfo> TCommandeModificationArticle::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"),
                                         "MA");
}

uint32_t TCommandeModificationArticle::GetIdent() {
  Decoder();
  return FIdent;
}

const std::string& TCommandeModificationArticle::GetLigne() {
  Decoder();
  return FLigne;
}

void TCommandeModificationArticle::Serialiser(IFormatter& AFormateur,
                                              const TCustomFormatSerialisation& AFormat) {
  Decoder();
  TCommandeModification::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireLongInt(FModification);
  TMemoryStream bloc;
  TBinaryFormatter formateur(bloc);
  EcrireEnTeteSerialisation(formateur);
  formateur.EcrireLongWord(FIdent);
  formateur.EcrireLongInt(static_cast<int32_t>(FLigne.size()));
  formateur.EcrireOctets(FLigne.data(), static_cast<int32_t>(FLigne.size()));
  bloc.SetPosition(0);
  Binaire(AFormateur).EcrireFlux(bloc);
}

void TCommandeModificationArticle::Deserialiser(IFormatter& AFormateur,
                                                const TCustomFormatSerialisation& AFormat) {
  TCommandeModification::Deserialiser(AFormateur, AFormat);
  int32_t modification = 0;
  AFormateur.LireLongInt(modification);
  if (modification < 0 || modification > 2) throw EReadError("Genre de modification invalide");
  FModification = static_cast<uint8_t>(modification);
  TMemoryStream bloc;
  Binaire(AFormateur).LireFlux(bloc);
  FBlocDiffere = std::string(bloc.Octets());
  FDecode = false;
}

void TCommandeModificationArticle::Decoder() {
  if (FDecode) return;
  TCustomMemoryStream bloc(FBlocDiffere);
  TBinaryFormatter formateur(bloc);
  LireEnTeteSerialisation(formateur);
  formateur.LireLongWord(FIdent);
  int32_t taille = 0;
  formateur.LireLongInt(taille);  // the row runs to the end of the block
  FLigne = std::string(FBlocDiffere.substr(static_cast<size_t>(bloc.Position())));
  FBlocDiffere.clear();
  FDecode = true;
}

int32_t TFormateurCommandes::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  if (!AMetaInfo) return EcrireString(std::string(kNil));
  TVerrouMetaInfo verrou;
  if (const TRef<IAvecAliasCommande> avecAlias = Interroger<IAvecAliasCommande>(AMetaInfo))
    if (const TRef<IMetaInfo> alias = avecAlias->GetMetaInfoAlias())
      return EcrireString(alias->GetNom());
  return EcrireString(AMetaInfo->GetNom());
}

int32_t TFormateurCommandes::LireMetaInfo(TRef<IMetaInfo>& AMetaInfo) {
  std::string nom;
  const int32_t resultat = LireString(nom);
  AMetaInfo.Reset();
  if (nom == kNil) return resultat;
  TVerrouMetaInfo verrou;
  AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (const TRef<IAliasCommande> alias = Interroger<IAliasCommande>(AMetaInfo))
    AMetaInfo = alias->GetMetaInfoCommande();
  if (!AMetaInfo)
    throw EReadError("Les méta-informations de nom \"" + nom +
                     "\" sont incomplètes ou manquantes.");
  return resultat;
}

void TLectureEcritureCommandesModifications::LireCommandes(
    const std::vector<uint8_t>& AFluxCommandes, TRef<IErreur>& AErreur) {
  struct TVider {
    TMemoryStream& Flux;
    ~TVider() { Flux.Clear(); }
  } vider{FStreamTravail};
  FStreamTravail.Clear();
  FStreamTravail.Write(AFluxCommandes.data(), static_cast<int64_t>(AFluxCommandes.size()));
  FStreamTravail.SetPosition(0);
  TFormateurCommandes formateur(FStreamTravail);
  formateur.SetContexte(FContexteSerialisation);
  const std::string titre = ChaineRessource(kSCommandes);
  while (FStreamTravail.Restant() > 0) {
    std::unique_ptr<TCommandeModification> commande =
        formateur.LireInstance<TCommandeModification>(TFSTout::Format());
    if (!commande) continue;
    TRef<IErreur> erreur;
    if (TCustomRuzDonnee* donnee = commande->GetRuzDonnee())
      donnee->TraiterCommande(*commande, erreur);
    else {
      const std::string message =
          Formater(ChaineRessource(kSDonneeInconnue), {commande->GetNomRuzDonnee()});
      // The sender hears of it through the result; the server keeps its own trace.
      if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
        journaux->Ecrire("Base", "Anomalie", 1, message, titre);
      erreur = Creer<TErreur>(message);
    }
    TErreur_::AttacherA(erreur, AErreur, titre);
  }
}

void EnregistrerCommandeModification() {
  static constexpr TChaineRessource chaines[] = {kSDonneeInconnue, kSCommandes};
  DeclarerChainesRessources(chaines);
  TCommandeModification::DeclarerMetaInfo<TCommandeModificationArticle>();
}

}  // namespace calvane
