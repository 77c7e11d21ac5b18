#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/messagerie/CryptageSMS.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

struct TJeuxCouleurs;

struct TypeEnteteSMS {
  std::string NoClient;
  std::string NoEtablissement;
  std::string Produit;
  uint32_t Version = 0;
  uint32_t SousVersion = 0;
  uint32_t Release = 0;
  uint32_t SousRelease = 0;
  uint32_t IdentUtilConnecte = 0;
  std::string NomUtilConnecte;
  std::string NomCategorieSMSType;
  std::string LibelleSMSType;
  std::string IpLocale;
};

struct TypeSMS {
  std::string ID;
  std::string Telephone;
  std::string MessageSMS;
  int32_t GenreRessourceInt = 0;
  std::string GenreRessourceStr;
  std::string NomRessource;
  std::string ClasseCible;
  std::string NomCible;
  int32_t CodeStatut = 0;
  std::string Erreur;
  double Cout = 0;
  std::string NomCategorieSMSType;
  std::string LibelleSMSType;
};

// The fixed table of SMS entries, numbered from 1.
class TypeTabSMS {
 public:
  static constexpr int32_t KNombreMax = 10000;
  TypeTabSMS() : FEntrees(KNombreMax) {}
  TypeSMS& operator[](int32_t ANumero) { return FEntrees.at(static_cast<size_t>(ANumero - 1)); }
  const TypeSMS& operator[](int32_t ANumero) const {
    return FEntrees.at(static_cast<size_t>(ANumero - 1));
  }

 private:
  std::vector<TypeSMS> FEntrees;
};

enum CodeRetourServeurSMS : uint8_t {
  CRSS_OK,
  CRSS_ClientNonAutorise,
  CRSS_ClientNonReference,
  CRSS_ContratExpire,
  CRSS_ContratResilie,
  CRSS_Erreur
};

using TypeDateSMS = std::chrono::year_month_day;

// The "SMS" group of the common product options, with the gateway's hosts and constants; the
// manager reads them at each use.
struct TypeOptionsSMS {
  bool Envoyer = true;
  bool TracerEnvoi = false;
  bool TracerReponse = false;
  bool ModeTest = false;
  std::string NomServeurTest = "sms-essai.calvane.ruz";
  int32_t PortServeurTest = 80;
  int32_t VersionGestionnaireSMS = 30;
  std::string NomServeurProduction = "sms.calvane.ruz";
  TypeConstantesCryptageSMS Constantes;
  // The program's working folder; the traces go under "Debug/SMS".
  std::string DossierTravail;
  // Today, for the due date given without sending.
  std::function<TypeDateSMS()> Aujourdhui;
  // Where the manager reports what it could not keep (an answer holding too many SMS).
  std::function<void(const std::string&)> Tracer;
};

class TGestionnaireSMS {
 public:
  TGestionnaireSMS(const TypeOptionsSMS& AOptions, bool AModeTest);
  explicit TGestionnaireSMS(const TypeOptionsSMS& AOptions)
      : TGestionnaireSMS(AOptions, AOptions.ModeTest) {}
  virtual ~TGestionnaireSMS() = default;
  TGestionnaireSMS(const TGestionnaireSMS&) = delete;
  TGestionnaireSMS& operator=(const TGestionnaireSMS&) = delete;

  bool EnvoyerSMS(const TypeEnteteSMS& AEnteteSMS, int32_t ANombreSMS, TypeTabSMS& ATabSMS,
                  CodeRetourServeurSMS& ACodeErreur, std::string& ATexteErreur,
                  std::string& ATitreErreur, TypeDateSMS& ADateFinContrat);
  bool RecupererListeDeSMS(const TypeEnteteSMS& AEnteteSMS, int32_t& ANombreSMS,
                           TypeTabSMS& ATabSMS, CodeRetourServeurSMS& ACodeErreur,
                           std::string& ATexteErreur, std::string& ATitreErreur,
                           TypeDateSMS& ADateFinContrat);
  bool RecupererTousLesSMS(const TypeEnteteSMS& AEnteteSMS, int32_t& ANombreSMS,
                           TypeTabSMS& ATabSMS, TypeDateSMS ADateDebutImport,
                           TypeDateSMS ADateFinImport, CodeRetourServeurSMS& ACodeErreur,
                           std::string& ATexteErreur, std::string& ATitreErreur,
                           TypeDateSMS& ADateFinContrat);
  bool GetDateEcheance(const TypeEnteteSMS& AEnteteSMS, TypeDateSMS& ADateFinContrat,
                       CodeRetourServeurSMS& ACodeErreur, std::string& ATexteErreur,
                       std::string& ATitreErreur);
  std::string URLPourFacture(const std::string& ARNE) const;
  std::string URLPourEtats(const std::string& AProduit, const std::string& AReference,
                           TypeDateSMS ADebut, TypeDateSMS AFin, int32_t AGenre,
                           int32_t AHauteur, const TJeuxCouleurs& ACouleurs) const;

  const std::string& VersionISMS() const { return FVersionISMS; }
  // The document of the current exchange: the request until it is sent, the answer after.
  const TDocumentXml& DocumentXml() const { return FXMLDoc; }

  virtual void Initialiser() {}
  virtual void EcrireEntete(const TypeEnteteSMS& AEnteteSMS);
  virtual bool AjouterSMSAEnvoyer(const TypeEnteteSMS& AEnteteSMS, TypeTabSMS& ATabSMS,
                                  int32_t APremier, int32_t ANombre);
  virtual void AjouterSMSAMettreAJour(const TypeTabSMS& ATabSMS, int32_t APremier,
                                      int32_t ANombre);
  virtual void AjouterMiseAJourGlobale(TypeDateSMS ADebut, TypeDateSMS AFin);
  // Reads the answer's SMS into the entries after APosition, never past the table's end;
  // gives back the last entry written.
  virtual int32_t LireSMS(int32_t APosition, TypeTabSMS& ATabSMS);
  virtual bool LaReponseEstOK(CodeRetourServeurSMS& ACode, std::string& ATexte,
                              TypeDateSMS& ADate);

  // The answer document once unscrambled, within the reader's bounds.
  void ChargerReponse(std::string AFlux);

 protected:
  // The attributes version 3.0 adds to an SMS to send, between "TEL" and its text.
  virtual void AjouterAttributsSMS(const TypeEnteteSMS&, const TypeSMS&, TNoeudXml&) {}

  bool FModeTest;
  TDocumentXml FXMLDoc;
  std::string FVersionISMS;
  std::string FRequeteEnvoiSMS;
  std::string FRequeteMajSMS;
  std::string FRequeteMajGlobaleSMS;
  std::string FRequeteDateEcheanceSMS;
  std::string FRequeteFacturesSMS;
  std::string FRequeteEtatsSMS;

 private:
  std::string Adresse(const std::string& AChemin) const;
  void EchangerRequete(const std::string& AChemin, const std::string& ATraceRequete,
                       const std::string& ATraceReponse);
  void EnvoyerRequeteHttpViaClientHttp(const std::string& AChemin);

  const TypeOptionsSMS& FOptions;
};

class TGestionnaireSMSV20 : public TGestionnaireSMS {
 public:
  explicit TGestionnaireSMSV20(const TypeOptionsSMS& AOptions, bool AModeTest);
  bool LaReponseEstOK(CodeRetourServeurSMS& ACode, std::string& ATexte,
                      TypeDateSMS& ADate) override;
  void Initialiser() override;
};

class TGestionnaireSMSV30 : public TGestionnaireSMS {
 public:
  explicit TGestionnaireSMSV30(const TypeOptionsSMS& AOptions, bool AModeTest);
  void Initialiser() override;
  void EcrireEntete(const TypeEnteteSMS& AEnteteSMS) override;

 protected:
  void AjouterAttributsSMS(const TypeEnteteSMS& AEntete, const TypeSMS& ASMS,
                           TNoeudXml& ANoeud) override;
};

// A manager of the protocol chosen by the options' VersionGestionnaireSMS.
std::unique_ptr<TGestionnaireSMS> CreerGestionnaireSMS(const TypeOptionsSMS& AOptions);

// The first yyyy-mm-dd date of a text.
bool ChercherDateDansTexte(const std::string& ATexte, TypeDateSMS& ADate);
// "year-month-day" as three non-empty decimal parts forming a valid date.
bool ChaineVersDate(const std::string& ATexte, TypeDateSMS& ADate);

}  // namespace calvane
