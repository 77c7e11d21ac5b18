#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/texte/ChaineRessource.h"
#include "shared/maj/I_EvenementJournal.h"

namespace calvane {

// The events of the update service's journal: each one reads its element's attributes back and
// gives its line of text. The classes differ only by their attributes and their text, so each
// is described by a table: its attributes in writing order, the resource text, and which fields
// the text takes, in order.

enum class TypeChampEvenementSvcMaj : uint8_t { Texte, Entier, Booleen };

struct TDescriptionChampEvenementSvcMaj {
  std::string_view Attribut;
  TypeChampEvenementSvcMaj Genre;
};

struct TDescriptionEvenementSvcMaj {
  std::span<const TDescriptionChampEvenementSvcMaj> Champs;
  const TChaineRessource* Texte;
  std::span<const uint8_t> Arguments;
};

class TEvenementSvcMaj : public TObjetSerialisable, public virtual IEvenementJournal {
  CALVANE_OBJET_SERIALISABLE(TEvenementSvcMaj, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IEvenementJournal, IFSSerialisableXml)

 public:
  // Events are counted from their creation, also when a reader creates them by name.
  static constexpr bool kToujoursCompte = true;

  explicit TEvenementSvcMaj(const TDescriptionEvenementSvcMaj& ADescription);

  // Texts as they are, integers in decimal, Booleans as "True" or "False".
  void SerialiserDansXml(TNoeudXml AElement) override;
  // Raises EConvertError when an integer or Boolean attribute does not convert.
  void DeserialiserDepuisXml(const TNoeudXml& AElement) override;
  std::string GetLibelle() override;

  const TDescriptionEvenementSvcMaj& Description() const { return FDescription; }
  const std::string& Texte(size_t AChamp) const { return FValeurs.at(AChamp).Texte; }
  int32_t Entier(size_t AChamp) const { return FValeurs.at(AChamp).Entier; }
  bool Booleen(size_t AChamp) const { return FValeurs.at(AChamp).Entier != 0; }
  void SetTexte(size_t AChamp, std::string AValeur) {
    FValeurs.at(AChamp).Texte = std::move(AValeur);
  }
  void SetEntier(size_t AChamp, int32_t AValeur) { FValeurs.at(AChamp).Entier = AValeur; }
  void SetBooleen(size_t AChamp, bool AValeur) { FValeurs.at(AChamp).Entier = AValeur ? 1 : 0; }

 private:
  struct TValeurChamp {
    std::string Texte;
    int32_t Entier = 0;
  };
  const TDescriptionEvenementSvcMaj& FDescription;
  std::vector<TValeurChamp> FValeurs;
};

#define CALVANE_EVENEMENT_SVCMAJ(NomClasse)                 \
  class NomClasse : public TEvenementSvcMaj {               \
    CALVANE_OBJET_SERIALISABLE(NomClasse, TEvenementSvcMaj) \
                                                            \
   public:                                                  \
    NomClasse();                                            \
  }

CALVANE_EVENEMENT_SVCMAJ(TEvenementNouvelleVersion);
CALVANE_EVENEMENT_SVCMAJ(TEvenementServeurOccupe);
CALVANE_EVENEMENT_SVCMAJ(TEvenementFichierNonSigne);
CALVANE_EVENEMENT_SVCMAJ(TEvenementFinInstallation);
CALVANE_EVENEMENT_SVCMAJ(TEvenementDemInst);
CALVANE_EVENEMENT_SVCMAJ(TEvenementRelServNT);
CALVANE_EVENEMENT_SVCMAJ(TEvenementStopNT);
CALVANE_EVENEMENT_SVCMAJ(TEvenementEchecServiceNT);
CALVANE_EVENEMENT_SVCMAJ(TEvenementRelanProc);
CALVANE_EVENEMENT_SVCMAJ(TEvenementEffacTele);
CALVANE_EVENEMENT_SVCMAJ(TEvenementInstChang);
CALVANE_EVENEMENT_SVCMAJ(TEvenementPathProcessus);
CALVANE_EVENEMENT_SVCMAJ(TEvenementKillProc);
CALVANE_EVENEMENT_SVCMAJ(TEvenementDebutInst);
CALVANE_EVENEMENT_SVCMAJ(TEvenementArretApp);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrImp);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrPre);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrInstCreatProc);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErreurTeleIna);
CALVANE_EVENEMENT_SVCMAJ(TEvenementTimeOut);
CALVANE_EVENEMENT_SVCMAJ(TEvenementEnreProd);
CALVANE_EVENEMENT_SVCMAJ(TEvenementEnreNouvInstProd);
CALVANE_EVENEMENT_SVCMAJ(TEvenementEnreMajProd);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrConnex);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrNamedPipeMess);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrNamedPipe);
CALVANE_EVENEMENT_SVCMAJ(TEvenementMeillVers);
CALVANE_EVENEMENT_SVCMAJ(TEvenementTraceInfo);
CALVANE_EVENEMENT_SVCMAJ(TEvenementRefusArret);
CALVANE_EVENEMENT_SVCMAJ(TEvenementVersionExacte);
CALVANE_EVENEMENT_SVCMAJ(TEvenementFinTele);
CALVANE_EVENEMENT_SVCMAJ(TEvenementDebTel);
CALVANE_EVENEMENT_SVCMAJ(TEvenementClean);
CALVANE_EVENEMENT_SVCMAJ(TEvenementPertInter);
CALVANE_EVENEMENT_SVCMAJ(TEvenementFermeture);
CALVANE_EVENEMENT_SVCMAJ(TEvenementInterOK);
CALVANE_EVENEMENT_SVCMAJ(TEvenementDemarrage);
CALVANE_EVENEMENT_SVCMAJ(TEvenementChangProx);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrTele);
CALVANE_EVENEMENT_SVCMAJ(TEvenementTypeMimeInvalid);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrHttp);
CALVANE_EVENEMENT_SVCMAJ(TEvenementErrSoapServeur);

// A client program's update options changed: product, automatic update, silent update at a
// fixed hour, the hour in minutes after midnight.
class TEvenementChangOpt : public TEvenementSvcMaj {
  CALVANE_OBJET_SERIALISABLE(TEvenementChangOpt, TEvenementSvcMaj)

 public:
  TEvenementChangOpt();
  std::string GetLibelle() override;
};

// Also holds the failure code, which its XML form does not carry.
class TEvenementEchecKillProc : public TEvenementSvcMaj {
  CALVANE_OBJET_SERIALISABLE(TEvenementEchecKillProc, TEvenementSvcMaj)

 public:
  TEvenementEchecKillProc();
  std::string GetLibelle() override;
  int32_t CodeEchec = 0;
};

class TEvenementErrConnecWinHttp : public TEvenementSvcMaj {
  CALVANE_OBJET_SERIALISABLE(TEvenementErrConnecWinHttp, TEvenementSvcMaj)

 public:
  TEvenementErrConnecWinHttp();
  explicit TEvenementErrConnecWinHttp(int32_t ACodeErreur);
};

// Declares the texts and the 45 event classes. Called once at start-up, after the update
// service's error classes.
void EnregistrerEvenementsSvcMaj();

// The 45 event classes, in registration order.
std::span<const TClasse* const> ClassesEvenementsSvcMaj();

}  // namespace calvane
