#include "foundation/utilisateurs/RuzBaseUTI.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/utilisateurs/RuzServeurs.h"
#include "foundation/utilisateurs/RuzUtilisateurs.h"

namespace calvane {

void EcrireEnregistrement(IFormatter& AFormateur, const void* AValeur, const TInfoType& AType) {
  const auto* octets = static_cast<const char*>(AValeur);
  if (AType.Genre == TypeGenre::tkRecord) {
    for (int32_t i = 0; i < AType.NbChamps; ++i) {
      const TChampType& champ = AType.Champs[i];
      if (!champ.Type) throw Exception("Champ sans description : " + std::string(champ.Nom));
      EcrireEnregistrement(AFormateur, octets + champ.Offset, *champ.Type);
    }
  } else if (AType.Genre == TypeGenre::tkArray) {
    const int32_t taille = AType.NbElements > 0 ? AType.Taille / AType.NbElements : 0;
    for (int32_t i = 0; i < AType.NbElements; ++i)
      EcrireEnregistrement(AFormateur, octets + i * taille, *AType.Element);
  } else if (&AType == &InfoType<bool>()) {
    AFormateur.EcrireBoolean(*static_cast<const bool*>(AValeur));
  } else {
    AFormateur.EcrireDonnee(AValeur, AType);
  }
}

void LireEnregistrement(IFormatter& AFormateur, void* AValeur, const TInfoType& AType) {
  auto* octets = static_cast<char*>(AValeur);
  if (AType.Genre == TypeGenre::tkRecord) {
    for (int32_t i = 0; i < AType.NbChamps; ++i) {
      const TChampType& champ = AType.Champs[i];
      if (!champ.Type) throw Exception("Champ sans description : " + std::string(champ.Nom));
      LireEnregistrement(AFormateur, octets + champ.Offset, *champ.Type);
    }
  } else if (AType.Genre == TypeGenre::tkArray) {
    const int32_t taille = AType.NbElements > 0 ? AType.Taille / AType.NbElements : 0;
    for (int32_t i = 0; i < AType.NbElements; ++i)
      LireEnregistrement(AFormateur, octets + i * taille, *AType.Element);
  } else if (&AType == &InfoType<bool>()) {
    AFormateur.LireBoolean(*static_cast<bool*>(AValeur));
  } else {
    AFormateur.LireDonnee(AValeur, AType);
  }
}

// TRuzXiBaseUtilisateurs

TRuzXiBaseUtilisateurs::TRuzXiBaseUtilisateurs(TRuzBaseUTI& ABase, std::string ANom,
                                               TXiClientServeur_* AXi)
    : TRuzXiTrans(ABase, std::move(ANom), {4, 0}, AXi), FBaseUTI(ABase) {}

TBaseXiUTI& TRuzXiBaseUtilisateurs::BaseUTI() const {
  return *FBaseUTI.BaseUTI;
}

void TRuzXiBaseUtilisateurs::EcrireEtats(IFormatter& AFormateur) {
  AFormateur.EcrireLongInt(kMarqueurEtats);
  AFormateur.EcrireLongInt(GetXi() ? static_cast<int32_t>(GetXi()->NombreArticles()) : 0);
}

void TRuzXiBaseUtilisateurs::LireEtats(IFormatter& AFormateur) {
  int32_t marqueur = 0;
  AFormateur.LireLongInt(marqueur);
  if (marqueur != kMarqueurEtats) throw Exception("décalage");
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  const int64_t attendu = GetXi() ? GetXi()->NombreArticles() : 0;
  if (nombre != attendu) throw Exception("décalage entre nombre d'articles");
}

// TRuzBaseUTI

TRuzBaseUTI::TRuzBaseUTI(TBaseXiUTI& ABaseUTI, int32_t AModeBase,
                         TRef<IListeRuzFormatterClass> AListeFormatters, uint32_t AEtats)
    : TRuzBaseTrans(AModeBase, std::move(AListeFormatters), TypeVersion(), AEtats),
      BaseUTI(&ABaseUTI) {}

void TRuzBaseUTI::AfterConstruction() {
  TRuzBaseTrans::AfterConstruction();
  // Once built: the base object keeps an interface reference on this base.
  SetBaseXi(BaseUTI);
}

TRuzBaseUTI::~TRuzBaseUTI() {
  TerminerTraitementALaDestruction();
  OublierDonnees();
  SetBaseXi(nullptr);
}

void TRuzBaseUTI::DefinirProduit(uint8_t AProduit, uint8_t ASousVersion,
                                 uint16_t AProduitsAcceptes) {
  VersionFormat = TypeVersion{4, 0, 0, ASousVersion};
  ProduitBase = AProduit;
  ProduitsAcceptes = AProduitsAcceptes;
  SetVersionProgramme(VersionFormat);
}

bool TRuzBaseUTI::ProduitAccepte(uint8_t AProduit) const {
  if (AProduit == ProduitBase) return true;
  return AProduit <= 15 && ((ProduitsAcceptes >> AProduit) & 1) != 0;
}

int32_t TRuzBaseUTI::AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t AProduit,
                                     const TypeVersion& AVersion) {
  const int32_t reponse = TRuzBaseTrans::AccepterFichier(ACode, AErreur, AProduit, AVersion);
  return reponse == 0 ? 1 : reponse;
}

void TRuzBaseUTI::InstancierParametres() {
  TRuzBaseTrans::InstancierParametres();
  InstancierRuzServeurs(*this);
  InstancierRuzUtilisateurs(*this);
  EnregistrerRuzDonnee(CreerPossede<TRuzDonneeNotification>(&BaseUTI->Invocateurs()));
  const TClasse* classes[] = {
      &TXiServeurDonnees::ClasseStatique(), &TXiServeurSecondaire::ClasseStatique(),
      &TXiUtilisateur::ClasseStatique(), &TXiGroupeUtilisateurs::ClasseStatique(),
      &TXiAffectationUtilisateur::ClasseStatique()};
  for (size_t i = 0; i < 5; ++i)
    if (FGestionnaires[i])
      BaseUTI->DeclarerGestionnaireArticlesInitiaux(*classes[i], FGestionnaires[i]);
}

void TRuzBaseUTI::SetGestionnairesArticlesInitiaux(
    TRef<IGestionnaireArticlesInitiaux> AServeursDonnees,
    TRef<IGestionnaireArticlesInitiaux> AServeursSecondaires,
    TRef<IGestionnaireArticlesInitiaux> AUtilisateurs, TRef<IGestionnaireArticlesInitiaux> AGroupes,
    TRef<IGestionnaireArticlesInitiaux> AAffectations) {
  FGestionnaires[0] = std::move(AServeursDonnees);
  FGestionnaires[1] = std::move(AServeursSecondaires);
  FGestionnaires[2] = std::move(AUtilisateurs);
  FGestionnaires[3] = std::move(AGroupes);
  FGestionnaires[4] = std::move(AAffectations);
}

TRuzXiBaseUtilisateurs* TRuzBaseUTI::TableStockee(const std::string& ANom) {
  return dynamic_cast<TRuzXiBaseUtilisateurs*>(GetRuzDonneeParNom(ANom));
}

void TRuzBaseUTI::EcrireEtatsServeurs(IFormatter& AFormateur) {
  for (const char* nom : {"ServeurDonnees", "ServeurSecondaire"}) {
    TRuzXiBaseUtilisateurs* table = TableStockee(nom);
    if (!table) throw Exception(std::string("Table stockée absente : ") + nom);
    table->EcrireEtats(AFormateur);
  }
}

void TRuzBaseUTI::LireEtatsServeurs(IFormatter& AFormateur) {
  for (const char* nom : {"ServeurDonnees", "ServeurSecondaire"}) {
    TRuzXiBaseUtilisateurs* table = TableStockee(nom);
    if (!table) throw Exception(std::string("Table stockée absente : ") + nom);
    table->LireEtats(AFormateur);
  }
}

std::unique_ptr<TRuzBase> TRuzBaseUTI::CreerInstanceDetachee() {
  auto copie = CreerPossede<TRuzBaseUTI>(*BaseUTI, GetModeBase(),
                                         TRef<IListeRuzFormatterClass>(GetListeFormatters()),
                                         1u << kEtatCopieDetachee);
  copie->ProduitBase = ProduitBase;
  copie->ProduitsAcceptes = ProduitsAcceptes;
  copie->OptionOuverture = OptionOuverture;
  return copie;
}

void TRuzBaseUTI::AssignerFichier(const TRuzBase& ASource) {
  TRuzBaseTrans::AssignerFichier(ASource);
  if (const auto* source = dynamic_cast<const TRuzBaseUTI*>(&ASource)) {
    VersionFormat = source->VersionFormat;
    SetVersionProgramme(VersionFormat);
  }
}

TRef<ITransactionBase> TRuzBaseUTI::NouvelleTransaction(bool ASimulation) {
  return Creer<TRuzTransactionBaseUTI>(*this, ASimulation, GetBaseXi());
}

void TRuzTransactionBaseUTI::DoCommit() {
  TRuzTransaction::DoCommit();
  TRef<ITransactionBase> parente;
  GetTransactionParente(parente);
  if (!parente) FBase.Enregistrer();
}

TRef<IGestionRuzBaseUtilisateurs> GestionRuzBaseUtilisateurs() {
  return Interroger<IGestionRuzBaseUtilisateurs>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionRuzBaseUtilisateurs::IID));
}

void EnregistrerBaseUtilisateurs() {
  EnregistrerXiServeurs();
  EnregistrerXiUtilisateurs();
}

}  // namespace calvane
