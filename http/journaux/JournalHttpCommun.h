#pragma once

#include <string>
#include <vector>

#include "http/commun/CustomJournal.h"
#include "http/journaux/I_FournisseurLogStatistiques.h"
#include "http/serveur/EvenementHttp.h"

namespace calvane {

// A journal of dated files (daily or monthly), whose lines keep a footer at the end of the
// file so that it stays a complete document after every line. Starts inactive.
class TJournalHttpCommun : public TCustomJournal {
  CALVANE_CLASSE(TJournalHttpCommun, TCustomJournal)

 public:
  TJournalHttpCommun(std::string ANom, std::string APrefixe, bool AAdministrable,
                     int32_t ATailleMaxMo, bool AQuotidien, std::string AChemin);

  std::string GetNomFichierCourant() override;
  void EcrireLigne(const std::string& ATexte) override;
  virtual std::string GetPiedDePage() { return {}; }
  std::string GetTypeMime() override { return "text/plain"; }
  virtual bool AccepteEvenement(const TEvenementHttp&) { return false; }

  const std::string Prefixe;
  const bool Quotidien;
};

// One XML document per file: a root element, events as child elements.
class TJournalHttpXml : public TJournalHttpCommun {
  CALVANE_CLASSE(TJournalHttpXml, TJournalHttpCommun)

 public:
  TJournalHttpXml(std::string ANom, std::string AAttributsRacine, std::string ABaliseEvenement,
                  bool AAvecDate, std::string APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                  bool AQuotidien, std::string AFeuilleDeStyle, std::string AElementRacine,
                  std::string AChemin);

  std::string GetEntete() override;
  std::string GetPiedDePage() override { return "\r\n</" + FElementRacine + ">"; }
  std::string GetTypeMime() override { return "text/xml"; }
  // One element holding the text (escaped); nothing for an empty text.
  void AjouterEvenement(const std::string& ATexte, const std::string& ABalise = {});

 private:
  std::string FElementRacine;
  std::string FFeuilleDeStyle;
  bool FAvecDate;
  std::string FBaliseEvenement;
  std::string FAttributsRacine;
};

// An XML journal whose previous day's file feeds the statistics.
class TJournalHttpXmlStats : public TJournalHttpXml, public virtual IFournisseurLogStatistiques {
  CALVANE_CLASSE(TJournalHttpXmlStats, TJournalHttpXml)
  CALVANE_INTERFACES(TJournalHttpXml, IFournisseurLogStatistiques)

 public:
  template <class... A>
  TJournalHttpXmlStats(std::string ANomStatistiques, A&&... AArguments)
      : TJournalHttpXml(std::forward<A>(AArguments)...),
        NomStatistiques(std::move(ANomStatistiques)) {}
  std::string GetCheminFichierStatistiques() override;
  std::string GetNomStatistiques() override { return NomStatistiques; }
  const std::string NomStatistiques;
};

// An XML journal whose root element and style sheet come from its name.
class TJournalHttp : public TJournalHttpCommun {
  CALVANE_CLASSE(TJournalHttp, TJournalHttpCommun)

 public:
  using TJournalHttpCommun::TJournalHttpCommun;
  std::string GetEntete() override;
  std::string GetPiedDePage() override { return "\r\n</" + GetNom() + ">"; }
  std::string GetTypeMime() override { return "text/xml"; }
};

// The journal of answered requests: one element per reply.
class TJournalHttpEvenements : public TJournalHttp, public virtual IJournalHttp {
  CALVANE_CLASSE(TJournalHttpEvenements, TJournalHttp)
  CALVANE_INTERFACES(TJournalHttp, IJournalHttp)

 public:
  using TJournalHttp::TJournalHttp;
  bool GetActif() override { return TJournalHttp::GetActif(); }
  void SetActif(bool AActif) override { TJournalHttp::SetActif(AActif); }
  bool AccepteEvenement(const TEvenementHttp& AEvenement) override;
  void EnregistrerEvenement(const TEvenementHttp& AEvenement) override;
};

class TJournalHttpEvenementsStats : public TJournalHttpEvenements,
                                    public virtual IFournisseurLogStatistiques {
  CALVANE_CLASSE(TJournalHttpEvenementsStats, TJournalHttpEvenements)
  CALVANE_INTERFACES(TJournalHttpEvenements, IFournisseurLogStatistiques)

 public:
  template <class... A>
  TJournalHttpEvenementsStats(std::string ANomStatistiques, A&&... AArguments)
      : TJournalHttpEvenements(std::forward<A>(AArguments)...),
        NomStatistiques(std::move(ANomStatistiques)) {}
  std::string GetCheminFichierStatistiques() override;
  std::string GetNomStatistiques() override { return NomStatistiques; }
  const std::string NomStatistiques;
};

// Raw traces of the exchanges.
class TTraceHttpCommun : public TJournalHttpCommun, public virtual IJournalHttp {
  CALVANE_CLASSE(TTraceHttpCommun, TJournalHttpCommun)
  CALVANE_INTERFACES(TJournalHttpCommun, IJournalHttp)

 public:
  // Its files are private to the process's account: they hold the exchanges as they went.
  TTraceHttpCommun(std::string ANom, std::string APrefixe, bool AAdministrable,
                   int32_t ATailleMaxMo, bool AQuotidien, std::string AChemin);
  // The elements of the bodies whose text is a secret (passwords, keys): traced masked.
  void SetElementsSecrets(std::vector<std::string> ANoms) { FElementsSecrets = std::move(ANoms); }
  bool GetActif() override { return TJournalHttpCommun::GetActif(); }
  void SetActif(bool AActif) override { TJournalHttpCommun::SetActif(AActif); }
  bool AccepteEvenement(const TEvenementHttp& AEvenement) override;
  void EnregistrerEvenement(const TEvenementHttp& AEvenement) override;

 private:
  // The bytes as a trace line: secrets masked, then plain ASCII.
  std::string TexteTrace(const std::string& AOctets) const;

  std::vector<std::string> FElementsSecrets;
};

// Messages of the second HTTP server.
class TTraceHttpICS : public TJournalHttpCommun, public virtual IJournalHttp {
  CALVANE_CLASSE(TTraceHttpICS, TJournalHttpCommun)
  CALVANE_INTERFACES(TJournalHttpCommun, IJournalHttp)

 public:
  using TJournalHttpCommun::TJournalHttpCommun;
  bool GetActif() override { return TJournalHttpCommun::GetActif(); }
  void SetActif(bool AActif) override { TJournalHttpCommun::SetActif(AActif); }
  bool AccepteEvenement(const TEvenementHttp& AEvenement) override;
  void EnregistrerEvenement(const TEvenementHttp& AEvenement) override;
};

class TJournalTriggerDocument : public TJournalHttp, public virtual ITraceTriggerDocument {
  CALVANE_CLASSE(TJournalTriggerDocument, TJournalHttp)
  CALVANE_INTERFACES(TJournalHttp, ITraceTriggerDocument)

 public:
  using TJournalHttp::TJournalHttp;
  void TracerDeclencheur(const std::string& ATexte, IConnexionHttp& AConnexion) override;
};

// The present local time as the journals write it ("hh:nn:ss").
std::string HeureCourte(TDateTime ADate);
// ' NAME="value"' with the value escaped for an attribute.
std::string AttributXml(const std::string& ANom, const std::string& AValeur);

}  // namespace calvane
