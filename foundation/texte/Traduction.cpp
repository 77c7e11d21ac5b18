/*
 * Resolves program texts through a table read from a module's "CHAINES" resource and tied to
 * resource identifiers by "DRC" declarations. Loading has a fixed order: texts by key first, then
 * the declarations that give those keys an identifier and module. A language change builds a
 * second table beside the current one and swaps it in at validation. One shared dictionary is
 * created on demand by the main thread, and ChargerChaineRessource asks it first, falling back on
 * string tables when there is none. A locked state tracks its creation and its end.
 */
#include "foundation/texte/Traduction.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/objet/ClasseFinalisable.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/EntiteSgml.h"
#include "platform/processus/ThreadPrincipal.h"
#include "platform/texte/Utf.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

constexpr std::string_view kCleLocaleModule = "ChangementDeLangue_RS_LocaleModuleDeRessources";
constexpr int32_t kIdRessourceModule = 65535;
constexpr size_t kLongueurMaxChaineTable = 4096;

std::string Guillemets(std::string_view ATexte) {
  return "\"" + std::string(ATexte) + "\"";
}

// Does nothing without a tracer, but the caller has already built the text; costlier messages are
// therefore guarded by a test of FTraceur.
void Tracer(TCustomTraceur* ATraceur, const std::string& ATexte) {
  if (ATraceur) ATraceur->TracerChaine(ATexte);
}

// Binary mode keeps the bytes as they are. On a read error the result is false, though AOctets may
// already hold part of the file.
bool LireFichier(const std::string& ANom, std::string& AOctets) {
  std::ifstream fichier(ANom, std::ios::binary);
  if (!fichier) return false;
  AOctets.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  return !fichier.bad();
}

}  // namespace

// Cuts a text to its first AMaximum UTF-16 code units.
std::string TronquerUtf16(std::string ATexte, size_t AMaximum) {
  size_t unites = 0;
  for (size_t i = 0; i < ATexte.size();) {
    size_t debut = i;
    // LirePointDeCode moves i forward, and the cut falls at the start of the character that
    // exceeds the limit, so a surrogate pair is not split. With a limit of 2, "a" followed by a
    // character above U+FFFF counts 1 + 2 = 3 and is cut to "a".
    unites += LirePointDeCode(ATexte, i) >= 0x10000 ? 2 : 1;
    if (unites > AMaximum) {
      ATexte.resize(debut);
      break;
    }
  }
  return ATexte;
}

// TDictionnaireTraductions

TDictionnaireTraductions::TDictionnaireTraductions(const std::string& ANomFichierDrc,
                                                   std::unique_ptr<TCustomTraceur> ATraceur)
    : FTraceur(std::move(ATraceur)), FNomFichierDrcACharger(ANomFichierDrc) {
  TVerrouMutexRecursif verrou(FSectionCritique);
  FModule = TRessources::ModuleDeRessources(TRessources::ModulePrincipal());
  // The texts must be in the table before the declarations are read, because AnalyserDRC looks up
  // each declared name there.
  FTraductions = ChargerTraductionsModule(FModule);
  ChargerDRC(*FTraductions);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

std::unique_ptr<TTableTraductions> TDictionnaireTraductions::ChargerTraductionsModule(
    TypeModule AModule) {
  auto table = std::make_unique<TTableTraductions>();
  auto ressource = TRessources::DonneesBrutes(AModule, "CHAINES");
  if (!ressource) return table;
  std::string texte;
  TypeEncodage encodage = TypeEncodage::UTF8;
  size_t marque = DetecterPreambule(*ressource, encodage);
  texte = DecoderTexte(ressource->substr(marque), TypeEncodage::UTF8);

  static const TEntitesXml entites;
  constexpr std::string_view kDebutCle = "cle=\"";
  constexpr std::string_view kFinValeur = "</chaine>";
  // Searches for the key attribute directly instead of parsing the XML. An element with key A and
  // content Bonjour gives the pair A, Bonjour. A truncated text ends the loop, keeping the entries
  // completed so far.
  for (size_t p = texte.find(kDebutCle); p != std::string::npos; p = texte.find(kDebutCle, p)) {
    size_t debutCle = p + kDebutCle.size();
    size_t finCle = texte.find('"', debutCle);
    if (finCle == std::string::npos) break;
    std::string_view cleBrute = std::string_view(texte).substr(debutCle, finCle - debutCle);
    // This is only a warning: the key is stored with its spaces.
    if (!cleBrute.empty() && (cleBrute.front() == ' ' || cleBrute.back() == ' '))
      Tracer(FTraceur.get(),
             "    Il y a des espaces en début ou en fin de la clé " + Guillemets(cleBrute));
    // Entities are decoded after the closing quote has been found, so an encoded quote inside a
    // key does not end it.
    std::string cle = DecoderEntites(cleBrute, entites, false);
    std::string valeur;
    p = finCle + 1;
    // A slash right after the quote marks an element without content, which is stored with an
    // empty value.
    if (p >= texte.size() || texte[p] != '/') {
      size_t debutValeur = texte.find('>', p);
      if (debutValeur == std::string::npos) break;
      ++debutValeur;
      size_t finValeur = texte.find(kFinValeur, debutValeur);
      if (finValeur == std::string::npos) break;
      valeur = DecoderEntites(NormaliserRetoursLigne(std::string_view(texte).substr(
                                  debutValeur, finValeur - debutValeur)),
                              entites, false);
      // Resuming after the closing tag prevents text inside a value from being taken for another
      // key.
      p = finValeur + kFinValeur.size();
    }
    // Identifier 0 and module 0 mean not yet bound; AnalyserDRC relies on this to recognise
    // duplicates.
    table->CreerTraduction(cle, 0, 0, valeur);
  }
  return table;
}

void TDictionnaireTraductions::ChargerDRC(TTableTraductions& ATable) {
  bool tracerSansTraduction = false;
  bool comparerValeurs = false;
  // Without a tracer or without the locale key, both flags stay false and AnalyserDRC reports
  // nothing.
  if (FTraceur) {
    if (TTraduction* locale = ATable.ChercherTraduction(kCleLocaleModule)) {
      tracerSansTraduction = true;
      comparerValeurs = locale->Valeur() != "1036";
    }
  }
  const TypeModule principal = TRessources::ModulePrincipal();
  if (!FNomFichierDrcACharger.empty()) {
    Tracer(FTraceur.get(), "Analyse du fichier DRC " + FNomFichierDrcACharger);
    std::string octets;
    // An unreadable file is skipped without an exception. Its declarations are bound to the main
    // module, as if they came from that module's own resource.
    if (LireFichier(FNomFichierDrcACharger, octets))
      AnalyserDRC(ATable, TexteDeclarationsRessources(octets), principal, tracerSansTraduction,
                  comparerValeurs);
  }
  for (TypeModule module : TRessources::Modules()) {
    auto drc = TRessources::DonneesBrutes(module, "DRC");
    if (!drc) continue;
    if (FTraceur) {
      char handle[32];
      std::snprintf(handle, sizeof(handle), "%llx", static_cast<unsigned long long>(module));
      Tracer(FTraceur.get(), std::string("Analyse du DRC en ressource dans le module $") + handle +
                                 " (" + TRessources::CheminModule(module) + ")");
    }
    // Names missing from the table are reported for the main module only; those of other modules
    // are added silently.
    AnalyserDRC(ATable, TexteDeclarationsRessources(*drc), module,
                tracerSansTraduction && module == principal, comparerValeurs);
  }
}

void TDictionnaireTraductions::AnalyserDRC(TTableTraductions& ATable, std::string_view ATexte,
                                           TypeModule AModule, bool ATracerSansTraduction,
                                           bool AComparerValeurs) {
  // The table's text wins over the declared one. If A is declared as 100 with "Hello" and the
  // table holds "Bonjour", identifier 100 gives "Bonjour". If B is unknown and declared as 101
  // with "World", it is added and gives "World". An unknown name with an empty value is ignored.
  for (const TypeDeclarationRessource& d : AnalyserDeclarationsRessources(ATexte)) {
    if (TTraduction* traduction = ATable.ChercherTraduction(d.Nom)) {
      // A non-zero identifier shows that the name is already bound, whether by the declaration
      // file or by another module. The exception abandons the whole load.
      if (traduction->IdRessource() != 0) throw Exception("Chaîne de ressource dupliquée " + d.Nom);
      ATable.ModifierTraduction(*traduction, d.Identifiant, AModule);
      if (AComparerValeurs && d.Valeur != traduction->Valeur()) {
        Tracer(FTraceur.get(), "    La chaîne de ressource " + d.Nom +
                                   " n'a pas la même valeur dans le code et dans la base de "
                                   "traductions");
        Tracer(FTraceur.get(), "        Valeur dans le code : " + Guillemets(d.Valeur));
        Tracer(FTraceur.get(), "        Valeur dans la base : " + Guillemets(traduction->Valeur()));
      }
    } else if (!d.Valeur.empty()) {
      ATable.CreerTraduction(d.Nom, d.Identifiant, AModule, d.Valeur);
      if (ATracerSansTraduction)
        Tracer(FTraceur.get(),
               "    Chaîne de ressource inconnue " + d.Nom + ", valeur " + d.Valeur);
    }
  }
}

bool TDictionnaireTraductions::PreparerChangementDeLangue(TypeModule AModule) {
  TVerrouMutexRecursif verrou(FSectionCritique);
  std::unique_ptr<TTableTraductions> table = ChargerTraductionsModule(AModule);
  // A module without translations of its own is refused.
  if (table->NombreArticles() == 0) return false;
  // This must follow the emptiness test: declarations can add entries, so a module without texts
  // would no longer look empty. The table stays local until loading succeeds, so an exception
  // leaves the current and previously prepared tables untouched.
  ChargerDRC(*table);
  FNouvellesTraductions = std::move(table);
  FNouveauModule = AModule;
  return true;
}

// The argument is ignored: the module remembered at preparation goes with the prepared table.
// Until this call, lookups still use the old table.
void TDictionnaireTraductions::ValiderChangementDeLangue(TypeModule) {
  TVerrouMutexRecursif verrou(FSectionCritique);
  if (!FNouvellesTraductions) return;
  FTraductions = std::move(FNouvellesTraductions);
  FModule = FNouveauModule;
  FNouveauModule = 0;
}

std::string TDictionnaireTraductions::Traduction(const std::string& ACle) {
  TVerrouMutexRecursif verrou(FSectionCritique);
  TTraduction* t = FTraductions->ChercherTraduction(ACle);
  return t ? t->Valeur() : std::string();
}

std::string TDictionnaireTraductions::TraductionRessource(int32_t AIdRessource,
                                                          TypeModule AModule) {
  TVerrouMutexRecursif verrou(FSectionCritique);
  TTraduction* t = FTraductions->ChercherTraduction(AIdRessource, AModule);
  return t ? t->Valeur() : std::string();
}

void TDictionnaireTraductions::PersonnaliserTraductions(
    IPersonnalisationTraductions& APersonnalisation) {
  // The lock is recursive, so the customisation may call this dictionary back on the same thread.
  // It is applied to the current table, not to one already prepared.
  TVerrouMutexRecursif verrou(FSectionCritique);
  FTraductions->PersonnaliserTraductions(APersonnalisation);
}

bool TDictionnaireTraductions::ModuleRessourcesCharge() {
  TVerrouMutexRecursif verrou(FSectionCritique);
  if (FModule == TRessources::ModulePrincipal()) return false;
  // Entries read from "CHAINES" start with identifier 0, so this one is found only if a
  // declaration bound it to the main module.
  if (!FTraductions->ChercherTraduction(kIdRessourceModule, TRessources::ModulePrincipal()))
    return false;
  TTraduction* locale = FTraductions->ChercherTraduction(kCleLocaleModule);
  return locale && !locale->Valeur().empty();
}

TypeModule TDictionnaireTraductions::Module() {
  TVerrouMutexRecursif verrou(FSectionCritique);
  return FModule;
}

size_t TDictionnaireTraductions::NombreTraductions() {
  TVerrouMutexRecursif verrou(FSectionCritique);
  return FTraductions->NombreArticles();
}

// Process-wide dictionary

namespace {

struct TEtatSingleton {
  TMutex Verrou;
  TRef<IDictionnaireTraductions> Dictionnaire CALVANE_GARDE_PAR(Verrou);
  bool EnCreation CALVANE_GARDE_PAR(Verrou) = false;
  bool Finalise CALVANE_GARDE_PAR(Verrou) = false;
  bool FinalisationEnregistree CALVANE_GARDE_PAR(Verrou) = false;
  std::string NomFichierDrc CALVANE_GARDE_PAR(Verrou);
  TSingletonDictionnaireTraductions::TypeAbonnement Abonnement CALVANE_GARDE_PAR(Verrou) = nullptr;
};

TEtatSingleton& EtatSingleton() {
  static TEtatSingleton etat;
  return etat;
}

}  // namespace

TRef<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
  TEtatSingleton& etat = EtatSingleton();
  std::string nomFichierDrc;
  {
    TVerrouMutex verrou(etat.Verrou);
    if (!EstThreadPrincipal()) return nullptr;
    // During creation or after finalisation the stored reference is null, so callers get null
    // instead of starting a second creation.
    if (etat.Dictionnaire || etat.Finalise || etat.EnCreation) return etat.Dictionnaire;
    etat.EnCreation = true;
    nomFichierDrc = etat.NomFichierDrc;
  }
  // Created without the lock: loading may resolve resource texts, which then come
  // from the string tables.
  TRef<IDictionnaireTraductions> dictionnaire;
  try {
    dictionnaire = Creer<TDictionnaireTraductions>(nomFichierDrc);
  } catch (...) {
    TVerrouMutex verrou(etat.Verrou);
    // Clearing the flag lets a later call try again after a failed load.
    etat.EnCreation = false;
    throw;
  }
  TypeAbonnement abonnement;
  bool enregistrer;
  {
    TVerrouMutex verrou(etat.Verrou);
    etat.EnCreation = false;
    // Finalisation may have happened while the lock was free; the new dictionary is then dropped
    // without being published.
    if (etat.Finalise) return nullptr;
    etat.Dictionnaire = dictionnaire;
    abonnement = etat.Abonnement;
    enregistrer = !etat.FinalisationEnregistree;
    etat.FinalisationEnregistree = true;
  }
  // Called outside the lock and after publication, so a listener that asks for the dictionary gets
  // the finished one.
  if (abonnement) abonnement(dictionnaire.get(), true);
  if (enregistrer) TClasseFinalisable::EnregistrerPourFinalisation(&Finaliser);
  return dictionnaire;
}

// The state is marked finished before unsubscribing, so a text requested meanwhile comes from the
// string tables. The local reference keeps the dictionary alive through that call and is released
// outside the lock. A second call finds no dictionary to unsubscribe.
void TSingletonDictionnaireTraductions::Finaliser() {
  TEtatSingleton& etat = EtatSingleton();
  TRef<IDictionnaireTraductions> dictionnaire;
  TypeAbonnement abonnement;
  {
    TVerrouMutex verrou(etat.Verrou);
    dictionnaire = std::move(etat.Dictionnaire);
    etat.Dictionnaire = nullptr;
    etat.Finalise = true;
    abonnement = etat.Abonnement;
  }
  if (abonnement && dictionnaire) abonnement(dictionnaire.get(), false);
}

void TSingletonDictionnaireTraductions::SetAbonnementChangementDeLangue(
    TypeAbonnement AAbonnement) {
  TEtatSingleton& etat = EtatSingleton();
  TVerrouMutex verrou(etat.Verrou);
  // Read when the dictionary is created and when it is finalised. Setting it later does not
  // subscribe an existing dictionary.
  etat.Abonnement = AAbonnement;
}

void SetNomFichierDrc(const std::string& ANom) {
  TEtatSingleton& etat = EtatSingleton();
  TVerrouMutex verrou(etat.Verrou);
  // Must be set before the first successful GetDictionnaire, which copies the name; an existing
  // dictionary is not reloaded.
  etat.NomFichierDrc = ANom;
}

std::string ChargerChaineRessource(int32_t AIdRessource, TypeModule AModule) {
  if (!EstThreadPrincipal()) {
    // Reference counts belong to the main thread: other threads read the dictionary under
    // the lock that keeps it from being finalised, without counting a reference.
    TEtatSingleton& etat = EtatSingleton();
    // This lock is held for the whole lookup, which is what stops Finaliser from taking the
    // dictionary away. These threads never create one: without it they go on to the string table.
    TVerrouMutex verrou(etat.Verrou);
    if (etat.Dictionnaire) return etat.Dictionnaire->TraductionRessource(AIdRessource, AModule);
  } else if (TRef<IDictionnaireTraductions> dictionnaire =
                 TSingletonDictionnaireTraductions::GetDictionnaire()) {
    return dictionnaire->TraductionRessource(AIdRessource, AModule);
  }
  return TronquerUtf16(TRessources::Chaine(AModule, AIdRessource).value_or(std::string()),
                       kLongueurMaxChaineTable);
}

void VerifierModuleRessourcesCharge() {
  TRef<IDictionnaireTraductions> dictionnaire =
      TSingletonDictionnaireTraductions::GetDictionnaire();
  // Must run on the main thread, since GetDictionnaire gives null elsewhere and the check would
  // then raise. It may itself trigger the creation of the dictionary.
  if (!dictionnaire || !dictionnaire->ModuleRessourcesCharge())
    throw Exception("Installation incorrecte : impossible de charger le module de ressources.");
}

}  // namespace calvane
