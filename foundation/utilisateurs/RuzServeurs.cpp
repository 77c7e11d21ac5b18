#include "foundation/utilisateurs/RuzServeurs.h"

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/basestockee/ConversionNumerosIdents.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/utilisateurs/RuzBaseUTI.h"

namespace calvane {

namespace {

// Entries of a state block: Ident and state of each row, in number order.
template <class T>
void EcrireEntreesEtat(TXiClientServeur<T>& ATable, IFormatter& AFormateur) {
  for (uint32_t numero : ATable.ListeNumeros()) {
    const T& ligne = ATable.Donnees(numero);
    AFormateur.EcrireLongWord(ligne.Ident);
    AFormateur.EcrireValeur(ligne.Etat);
  }
}

// As many entries as the head counted, which is the table's number of rows.
template <class T>
void LireEntreesEtat(TXiClientServeur<T>& ATable, IFormatter& AFormateur) {
  const uint32_t nombre = ATable.NombreArticles();
  for (uint32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    TypeEtatServeur etat = ES_Arrete;
    AFormateur.LireLongWord(ident);
    AFormateur.LireValeur(etat);
    const uint32_t numero = ATable.NumeroDIdent(ident);
    if (numero == 0) continue;
    T ligne = ATable.Donnees(numero);
    ligne.Etat = etat <= ES_EnService ? etat : ES_Arrete;
    ATable.TXiCourant::Modifier(numero, &ligne);
  }
}

}  // namespace

// Data servers

void TRuzServeurDonnees::DeserialiserArticle(const TypeRuzServeurDonnees& ARuz,
                                             TypeServeurDonnees& AXi, TRef<IErreur>& AErreur,
                                             bool) {
  AErreur.Reset();
  AXi.Ident = ARuz.Ident;
  AXi.GUID = ARuz.GUID;
  AXi.NomSysteme = ARuz.NomSysteme;
  AXi.NomPublie = ARuz.NomPublie;
  AXi.FichierBase = ARuz.FichierBase;
  AXi.ParametresPublication = ARuz.ParametresPublication;
}

void TRuzServeurDonnees::SerialiserArticle(const TypeServeurDonnees& AXi,
                                           TypeRuzServeurDonnees& ARuz, TRef<IErreur>& AErreur,
                                           uint32_t, bool) {
  AErreur.Reset();
  ARuz.Ident = AXi.Ident;
  ARuz.GUID = AXi.GUID;
  ARuz.NomSysteme = AXi.NomSysteme;
  ARuz.NomPublie = AXi.NomPublie;
  ARuz.FichierBase = AXi.FichierBase;
  ARuz.ParametresPublication = AXi.ParametresPublication;
}

void TRuzServeurDonnees::EcrireEtats(IFormatter& AFormateur) {
  TRuzXiBaseUtilisateurs::EcrireEtats(AFormateur);
  EcrireEntreesEtat(*FTable, AFormateur);
}

void TRuzServeurDonnees::LireEtats(IFormatter& AFormateur) {
  TRuzXiBaseUtilisateurs::LireEtats(AFormateur);
  LireEntreesEtat(*FTable, AFormateur);
}

// Secondary servers

void TRuzServeurSecondaire::DeserialiserArticle(const TypeRuzServeurSecondaire& ARuz,
                                                TypeServeurSecondaire& AXi, TRef<IErreur>& AErreur,
                                                bool) {
  AXi.Ident = ARuz.Ident;
  AXi.GUID = ARuz.GUID;
  AXi.NomPublie = ARuz.NomPublie;
  AXi.Genre = ARuz.Genre <= GSS_Relais ? ARuz.Genre : GSS_ServeurHttp;
  AXi.ParametresPublication = ARuz.ParametresPublication;
  AXi.NumeroServeurDonnees =
      NumeroDepuisIdent(BaseUTI().ServeursDonnees, ARuz.IdentServeurDonnees, true, FTable, AErreur);
}

void TRuzServeurSecondaire::SerialiserArticle(const TypeServeurSecondaire& AXi,
                                              TypeRuzServeurSecondaire& ARuz,
                                              TRef<IErreur>& AErreur, uint32_t, bool) {
  ARuz.Ident = AXi.Ident;
  ARuz.GUID = AXi.GUID;
  ARuz.NomPublie = AXi.NomPublie;
  ARuz.Genre = AXi.Genre;
  ARuz.ParametresPublication = AXi.ParametresPublication;
  ARuz.IdentServeurDonnees =
      IdentDepuisNumero(BaseUTI().ServeursDonnees, AXi.NumeroServeurDonnees, true, FTable, AErreur);
}

void TRuzServeurSecondaire::EcrireEtats(IFormatter& AFormateur) {
  TRuzXiBaseUtilisateurs::EcrireEtats(AFormateur);
  EcrireEntreesEtat(*FTable, AFormateur);
}

void TRuzServeurSecondaire::LireEtats(IFormatter& AFormateur) {
  TRuzXiBaseUtilisateurs::LireEtats(AFormateur);
  LireEntreesEtat(*FTable, AFormateur);
}

// Identity accounts

void TGestionRuzTableLiveEdu::DeserialiserArticle(const TypeRuzLiveEdu& ARuz, TypeLiveEdu& AXi,
                                                  TRef<IErreur>& AErreur) {
  AErreur.Reset();
  AXi.Ident = ARuz.Ident;
  AXi.Email = ARuz.Email;
  AXi.MotDePasse = ARuz.MotDePasse;
  AXi.Guid = ARuz.Guid;
  AXi.Etat = ARuz.Etat <= ELE_DemandeSuppression ? ARuz.Etat : ELE_DemandeCreation;
  AXi.Details = ARuz.Details;
}

void TGestionRuzTableLiveEdu::SerialiserArticle(const TypeLiveEdu& AXi, TypeRuzLiveEdu& ARuz,
                                                TRef<IErreur>& AErreur) {
  ARuz = TypeRuzLiveEdu{};
  AErreur.Reset();
  ARuz.Ident = AXi.Ident;
  ARuz.Email = AXi.Email;
  ARuz.MotDePasse = AXi.MotDePasse;
  ARuz.Guid = AXi.Guid;
  ARuz.Etat = AXi.Etat;
  ARuz.Details = AXi.Details;
}

// Server profiles

TRuzProfilServeurAvant_4_0_0::TRuzProfilServeurAvant_4_0_0(TRuzBaseUTI& ABase)
    : TRuzXi("ProfilServeur", {3, 0}), FBase(ABase) {}

void TRuzProfilServeurAvant_4_0_0::RuzVersArticle(uint32_t& AIdent, TRef<IErreur>& AErreur) {
  AErreur.Reset();
  AIdent = FRuz.Ident;
  TBaseXiUTI& base = *FBase.BaseUTI;
  TXiServeurDonnees& serveurs = *base.ServeursDonnees;
  TDictionnaireConvertisseurs* convertisseurs = FBase.Convertisseurs();
  uint32_t cible = 0;
  if (serveurs.ModeMonoServeur) {
    if (serveurs.NombreArticles() > 0) {
      AErreur = ::calvane::Creer<TErreurAbandonLectureArticle>(
          std::string("Profil de serveur abandonné"));
      if (convertisseurs) convertisseurs->Supprimer(kTranslateur);
      return;
    }
    base.InitialiserArticles(&TXiServeurDonnees::ClasseStatique(), false);
    cible = serveurs.NumeroMonoServeur();
  } else {
    try {
      TypeServeurDonnees serveur;
      serveur.NomSysteme = FRuz.Nom;
      serveur.NomPublie = FRuz.Nom;
      TypeServeurDonnees cle;
      do {
        serveur.GUID = TQSFactoryGUID::CreateGUID();
        cle.GUID = serveur.GUID;
      } while (serveurs.FParGUID->ChercherNumero(cle) != 0);
      serveur.ParametresPublication.PortTcpEcoute = FRuz.PortTcpEcoute;
      serveur.ParametresPublication.NomMachineLocal = FRuz.PosteHote;
      cible = serveurs.Creer(serveur);
    } catch (const Exception&) {
      cible = 0;
    }
  }
  if (cible != 0 && convertisseurs && convertisseurs->ContainsKey(kTranslateur)) {
    try {
      convertisseurs->AjouterTranslation(kTranslateur, FRuz.Ident, serveurs.IdentDeNumero(cible));
    } catch (const Exception& e) {
      AErreur = ::calvane::Creer<TErreur>(std::string(e.what()));
    }
  }
}

void InstancierRuzServeurs(TRuzBaseUTI& ABase) {
  TBaseXiUTI& base = *ABase.BaseUTI;
  ABase.EnregistrerRuzDonnee(CreerPossede<TRuzLiveEduUTI>(ABase, base.LiveEdu));
  if (ABase.GetVersionBase() < TypeVersion{4}) {
    ABase.EnregistrerRuzDonnee(CreerPossede<TRuzProfilServeurAvant_4_0_0>(ABase));
    if (TDictionnaireConvertisseurs* convertisseurs = ABase.Convertisseurs())
      convertisseurs->AjouterTranslateurCardinal(TRuzProfilServeurAvant_4_0_0::kTranslateur);
  }
  ABase.EnregistrerRuzDonnee(CreerPossede<TRuzServeurDonnees>(ABase, base.ServeursDonnees));
  ABase.EnregistrerRuzDonnee(CreerPossede<TRuzServeurSecondaire>(ABase, base.ServeursSecondaires));
}

}  // namespace calvane
