/*
 * Keeps in memory what the handlers under test ask of the publication, the sessions and the
 * product options. A test fills the public maps and flags, runs a handler, and then reads back the
 * reply and the fields the handler changed. Options and publication are also reachable through the
 * extension dictionary, where TEnregistrementEspacesEssai holds them for its lifetime, while the
 * analysis object is only given to a handler directly.
 */
#pragma once

// Stand-ins of what the handlers of the spaces take from the layers above, built in code.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/nathan/I_AnalyseRequeteNathan.h"

namespace calvane {

// One object carries all three session interfaces, so a session opened as ISessionPageEspace is
// the very one that ObtenirSession later returns as ISessionHttpEspace. Setters only store their
// value, for a test to read afterwards.
class TSessionEspacesEssai : public TObjetInterfacable,
                             public virtual ISessionHttpEspace,
                             public virtual ISessionPageEspace,
                             public virtual ISessionNathan {
  CALVANE_INTERFACES(TObjetInterfacable, ISessionHttpEspace, ISessionPageEspace, ISessionNathan)

 public:
  explicit TSessionEspacesEssai(uint32_t ANumero) : Numero(ANumero) {}
  std::string ChiffrerNumeroOrdre(IConnexionHttp&, const std::string&, bool&,
                                  TypeHttpErreurRequete&) override {
    return {};
  }
  std::string GetIdentifiantContenuUnique() override { return {}; }
  TypeContenuUnique RetirerContenuUnique() override { return {}; }

  uint32_t NumeroSession() override { return Numero; }
  void SetParametreDoubleAuth(const std::string& AValeur) override { DoubleAuth = AValeur; }
  void MarquerOuverteParAccesDirect() override { AccesDirect = true; }
  std::string NumeroJetonDansReponse(uint32_t ANumero) override {
    return "R" + std::to_string(ANumero);
  }
  // Stored as received, without any decoding.
  void DecoderParametrePage(const std::string& AParametre) override { Page = AParametre; }

  bool GetAutoriseNathan() override { return AutoriseNathan; }
  std::string GetSessionNathan() override { return SessionNathan; }
  void SetSessionNathan(const std::string& AValeur) override { SessionNathan = AValeur; }
  std::string GetCleRelaisNathan() override { return CleRelais; }
  void SetCleRelaisNathan(const std::string& AValeur) override { CleRelais = AValeur; }
  uint32_t GetNumeroProfesseur() override { return 77; }

  uint32_t Numero;
  std::string DoubleAuth;
  bool AccesDirect = false;
  std::string Page;
  bool AutoriseNathan = true;
  std::string SessionNathan;
  std::string CleRelais;
};

class TAnalyseEspacesEssai : public TObjetInterfacable,
                             public virtual IAnalyseRequeteXML,
                             public virtual IAnalyseRequetePagesEspaces,
                             public virtual IAnalyseRequeteNathan {
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteXML, IAnalyseRequetePagesEspaces,
                     IAnalyseRequeteNathan)

 public:
  TRef<ISessionHttpEspace> ObtenirSession(uint32_t ANumero) override {
    auto trouve = Sessions.find(ANumero);
    return trouve == Sessions.end() ? nullptr : TRef<ISessionHttpEspace>(trouve->second);
  }
  void SupprimerSession(uint32_t ANumero) override { Sessions.erase(ANumero); }
  // Polling, function calls and uploads do nothing, and every POST is accepted.
  void Polling(IConnexionHttp&, TParametresRequetePolling&) override {}
  std::string AppelFonction(IConnexionHttp&, TParametresAppelFonction&) override { return {}; }
  bool VerifierPost(IConnexionHttp&) override { return true; }
  std::string UploadFichier(IConnexionHttp&, uint32_t, std::unique_ptr<TFluxSerialisable>,
                            const std::string&, const std::string&, const std::string&,
                            const std::string&) override {
    return {};
  }

  bool BaseChargee() override { return Base; }
  bool RechargementApresModeExclusif() override { return Rechargement; }
  std::string NomEtablissement() override { return "Collège Essai"; }
  std::string NomEspace(uint32_t AGenre) override { return "Espace " + std::to_string(AGenre); }
  uint32_t ThemeEspace(uint32_t AGenre) override {
    auto trouve = Themes.find(AGenre);
    return trouve == Themes.end() ? 0 : trouve->second;
  }
  TRef<ISessionPageEspace> OuvrirSession(IConnexionHttp&, uint32_t AGenre) override {
    // Plays the case where all sessions are taken: null comes back, and neither GenresOuverts nor
    // Sessions changes.
    if (!SessionsLibres) return nullptr;
    GenresOuverts.push_back(AGenre);
    // Numbers follow the size of the map: starting empty, the first session gets 100 and the next
    // 101.
    auto session = Creer<TSessionEspacesEssai>(100 + static_cast<uint32_t>(Sessions.size()));
    Sessions[session->Numero] = session;
    return TRef<ISessionPageEspace>(session);
  }
  TypeJetonPageEspace JetonConnexion(const std::string&, bool) override { return Jeton; }
  std::string CleJetonEnt(uint32_t) override { return "cleEnt"; }
  std::string GetXMLConnexions() override { return "<Connexions/>"; }
  uint32_t NumeroFichierExterneDeSession(const std::string& AJeton, uint32_t ASession) override {
    // Just the token "jeton" with session 5 finds a file, number 12; 0 is the answer for none, so
    // a test must not publish a file under 0.
    return AJeton == "jeton" && ASession == 5 ? 12 : 0;
  }
  uint32_t NumeroFichierExterneGadget(uint32_t AGenre, uint32_t ANumero) override {
    // Folds both numbers into one key for Publications: genre 1 and number 2 give 1002. Keys stay
    // distinct while ANumero is below 1000.
    return AGenre * 1000 + ANumero;
  }
  bool NombreSaisiesEnAttente(int32_t& ANombre) override {
    ANombre = 3;
    return true;
  }

  // Only null or not null carries meaning, following Base: the address is that of this object,
  // which is no TBaseXi.
  TBaseXi* GetBaseXi() override { return Base ? reinterpret_cast<TBaseXi*>(this) : nullptr; }
  TGestionnaireInvocateursMultiples* GetInvocateursApplication() override { return nullptr; }
  // Records each call as session, id and professor, so session 5, id abc and professor 77 give
  // "5:abc:77". The state of the report is set before the return, with no deferred work to wait
  // for.
  bool ModifierIDNathan(uint32_t ASession, const std::string& AId,
                        TRef<ICompteRenduTraitementDecale> ACompteRendu, uint32_t AProfesseur,
                        bool& ABuffer) override {
    ABuffer = true;
    IdsEnregistres.push_back(std::to_string(ASession) + ":" + AId + ":" +
                             std::to_string(AProfesseur));
    ACompteRendu->SetEtat(1);
    return true;
  }

  // The defaults describe a working server, with its base loaded and sessions free, so a test
  // changes only what it is about.
  bool Base = true;
  bool Rechargement = false;
  bool SessionsLibres = true;
  TypeJetonPageEspace Jeton;
  std::vector<uint32_t> GenresOuverts;
  std::map<uint32_t, TRef<TSessionEspacesEssai>> Sessions;
  std::map<uint32_t, uint32_t> Themes;
  std::vector<std::string> IdsEnregistres;
};

class TPublicationEspacesEssai : public TObjetInterfacable,
                                 public virtual IPublicationPagesEspaces,
                                 public virtual IPublicationDesEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IPublicationPagesEspaces, IPublicationDesEspaces)

 public:
  // Joins its arguments with "|" so that each can be checked by position: title T, message M and
  // establishment E give "ERREUR|T|M|ENT|E" for the ENT and "ERREUR|T|M||E" otherwise.
  std::string GetPageErreur(const std::string& ATitre, const std::string& AMessage, bool APourENT,
                            const std::string& AEtablissement) override {
    return "ERREUR|" + ATitre + "|" + AMessage + "|" + (APourENT ? "ENT" : "") + "|" +
           AEtablissement;
  }
  std::string GetDoctype() override { return "<!DOCTYPE>\r\n"; }
  std::string GetEntete(const std::string& ATitre, const std::string&, bool,
                        const std::string&) override {
    return "<title>" + ATitre + "</title>\r\n";
  }
  std::string ComposeCssEtScriptDEspace(uint32_t AGenre, bool) override {
    return "<css " + std::to_string(AGenre) + "/>\r\n";
  }
  std::string DeclarationTraductions(uint32_t AGenre) override {
    return "<traductions " + std::to_string(AGenre) + "/>\r\n";
  }
  std::string GetScriptEspaces(bool) override { return "<script/>\r\n"; }
  std::string GetBodyEspaces(const std::vector<TypeParametresStartHtml>& AParametres, bool,
                             const std::string& ALien, bool, bool) override {
    // Cleared first, so the map describes the last call alone; if a name comes twice, its later
    // value wins.
    Parametres.clear();
    for (const auto& p : AParametres) Parametres[p.Nom] = p.Valeur;
    return "<body>" + ALien + "</body>\r\n";
  }
  // AContenu is written only when the file is known; on false it keeps what the caller had in it.
  bool GetContenuFichier(const std::string& ANom, std::string& AContenu) override {
    auto trouve = Fichiers.find(ANom);
    if (trouve == Fichiers.end()) return false;
    AContenu = trouve->second;
    return true;
  }
  std::string NomFichierDeBase(const std::string& AChemin) override {
    // The search starts at 1 to step over the leading slash: "/a/b.html" gives "b.html",
    // "/a/b/c.html" gives "b/c.html", and "/b.html" gives an empty string.
    size_t barre = AChemin.find('/', 1);
    return barre == std::string::npos ? std::string() : AChemin.substr(barre + 1);
  }
  // First of two steps from number to disk: this gives the published path, and GetNomFichierDUrl
  // turns that path into a file name. An empty string from either means not found.
  std::string CheminPublicationFichierExterne(uint32_t ANumero) override {
    auto trouve = Publications.find(ANumero);
    return trouve == Publications.end() ? std::string() : trouve->second;
  }
  std::string GetNomFichierDUrl(const std::string& AChemin) override {
    auto trouve = FichiersDUrl.find(AChemin);
    return trouve == FichiersDUrl.end() ? std::string() : trouve->second;
  }
  int32_t GetNbrFichiersExternes() override { return static_cast<int32_t>(Publications.size()); }

  bool EspacePublie(uint32_t AGenre) override { return Publies.count(AGenre) != 0; }
  // Ascending and free of duplicates, as Publies is a set.
  std::vector<uint32_t> EspacesPublies() override {
    return std::vector<uint32_t>(Publies.begin(), Publies.end());
  }

  std::map<std::string, std::string> Parametres;
  std::map<std::string, std::string> Fichiers;
  std::map<uint32_t, std::string> Publications;
  std::map<std::string, std::string> FichiersDUrl;
  std::set<uint32_t> Publies;
};

class TOptionsEspacesEssai : public TObjetInterfacable, public virtual IOptionsProduitEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IOptionsProduitEspaces)

 public:
  bool Option(const std::string& ANom) override { return Options.count(ANom) != 0; }
  // Reading the option also removes it, so a second call for the same name gives false.
  bool PrendreOption(const std::string& ANom) override { return Options.erase(ANom) != 0; }
  std::string Reglage(const std::string& ANom) override {
    auto trouve = Reglages.find(ANom);
    // A name that is not set reads the same as one set to an empty string.
    return trouve == Reglages.end() ? std::string() : trouve->second;
  }
  std::set<std::string> Options;
  std::map<std::string, std::string> Reglages;
};

// Registers the stand-ins for one test and takes them out again.
struct TEnregistrementEspacesEssai {
  TEnregistrementEspacesEssai() {
    TSingletonDictionnaireExtensions::Ajouter<IOptionsProduitEspaces>(
        TRef<IOptionsProduitEspaces>(Options));
    TSingletonDictionnaireExtensions::Ajouter<IPublicationDesEspaces>(
        TRef<IPublicationDesEspaces>(Publication));
  }
  // Without this the next test in the process could still find the options and pages of this one.
  ~TEnregistrementEspacesEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsProduitEspaces::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPublicationDesEspaces::IID);
  }
  TRef<TOptionsEspacesEssai> Options = Creer<TOptionsEspacesEssai>();
  TRef<TPublicationEspacesEssai> Publication = Creer<TPublicationEspacesEssai>();
  // Not put into the dictionary: the tests hand it to the constructors of the handlers.
  TRef<TAnalyseEspacesEssai> Analyse = Creer<TAnalyseEspacesEssai>();
};

}  // namespace calvane
