/*
 * Saves and reloads tables as an 8-byte head followed by rows that each start with a canary, with
 * optional encryption row by row. The head must be handled before the data in both directions:
 * LireEntete sets the row count that LireDonnees loops over, and EcrireEntete fixes the list of
 * articles that EcrireDonnees walks and then empties. A failing stream or a wrong canary stops the
 * work with an exception. An article that merely fails to convert is reported, and the next one
 * follows.
 */
#include "foundation/basestockee/RuzXi.h"

#include <cstring>

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/ReglagesChiffrementRuz.h"
#include "foundation/basestockee/TitreErreurDiffere.h"
#include "foundation/serialisation/FluxFenetre.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "platform/crypto/ChiffreurLignesAES128.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSErreurLectureEntete{"RuzXi_SErreurLectureEntete", 61711,
                                                 "%s : Erreur lecture entête"};
constexpr TChaineRessource kSErreurEcritureEntete{"RuzXi_SErreurEcritureEntete", 61712,
                                                  "%s : Erreur écriture entête"};
constexpr TChaineRessource kSErreurChargement{"RuzXi_SErreurChargement", 61713,
                                              "LireDonnee %s : Erreur chargement"};
constexpr TChaineRessource kSCanary{"RuzXi_SCanary", 61714,
                                    "%s - Canary article non vérifié (décalage ?)"};
constexpr TChaineRessource kSArticleNonEcrit{"RuzXi_SArticleNonEcrit", 61715,
                                             "%s - Article non écrit"};
constexpr TChaineRessource kSErreurConvertion{"RuzXi_SErreurConvertion", 61716,
                                              "LireArticle %s : Erreur de convertion"};
constexpr TChaineRessource kSIdentNul{"RuzXi_SIdentNul", 61717, "LireArticle %s : Ident = 0"};
constexpr TChaineRessource kSErreurEcritureDonnees{"RuzXi_SErreurEcritureDonnees", 61718,
                                                   "Erreur écriture données de la table %s"};
constexpr TChaineRessource kSNombreArticles{"RuzXi_SNombreArticles", 61719,
                                            "%s : nombre d'articles invalide"};
constexpr TChaineRessource kSLigneChiffree{"RuzXi_SLigneChiffree", 61720,
                                           "%s : taille d'article chiffré invalide"};
constexpr TChaineRessource kSArticleIllisible{"RuzXi_SArticleIllisible", 61722,
                                              "%s : article %d sur %d illisible : %s"};
constexpr TChaineRessource kSExceptionAction{"RuzXi_SExceptionAction", 61721,
                                             "Exception TActionPostLectureArticle.DoExecuter"};

TRef<IErreur> NouvelleErreur(const TChaineRessource& AChaine, const std::string& ANom) {
  return Creer<TErreur>(Formater(ChaineRessource(AChaine), {ANom}));
}

// Empties the row buffers on every exit; their memory stays for the next row.
struct TViderTampons {
  std::vector<uint8_t>& Chiffre;
  std::vector<uint8_t>& Clair;
  ~TViderTampons() {
    Chiffre.clear();
    Clair.clear();
  }
};

// Empties a private stream on every exit.
struct TViderFlux {
  TMemoryStream& Flux;
  ~TViderFlux() {
    Flux.SetSize(0);
    Flux.SetPosition(0);
  }
};

}  // namespace

TCustomRuzTable::TCustomRuzTable(std::string ANom, std::vector<uint8_t> AVersion)
    : TCustomRuzDonnee(std::move(ANom)) {
  SetVersion(std::move(AVersion));
}

TCustomRuzTable::~TCustomRuzTable() = default;

void TCustomRuzTable::AfterConstruction() {
  TCustomRuzDonnee::AfterConstruction();
  // EstChiffre is virtual, so it is asked here and not in the constructor, where a derived class's
  // answer would not be reached. The answer is kept, and FChiffreur exists only when it is true.
  FChiffre = EstChiffre();
  if (FChiffre) {
    const auto& reglages = ReglagesChiffrementRuz();
    FChiffreur =
        std::make_unique<TChiffreurLignesAES128>(reglages.Cle, reglages.VecteurInitialisation);
  }
}

// Whatever standard exception a row raises leaves as EExceptionLectureFichier, the type
// LireDonnees catches to add the table and row number.
void TCustomRuzTable::LireArticleRuz(IFormatter& AFormateur) {
  try {
    if (!FChiffre) {
      LireLigne(AFormateur);
      return;
    }
    int32_t taille = 0;
    if (AFormateur.LireInteger(taille) < 0) throw EReadError("Erreur de lecture du flux");
    // The length is also held to what the stream has left: with 100 bytes remaining, 101 is
    // refused. When the formatter gives no stream, only the sign and kTailleMaximaleLigneChiffree
    // are checked.
    TStream* flux = AFormateur.GetFlux();
    // The length comes from the file: bound it before allocating.
    if (taille < 0 || taille > kTailleMaximaleLigneChiffree || (flux && taille > flux->Restant()))
      throw EExceptionLectureFichier(NouvelleErreur(kSLigneChiffree, GetNom()));
    // Placed before the first use of the buffers, so a row's bytes are also cleared when
    // decryption or LireLigne raises.
    const TViderTampons vider{FTamponChiffre, FTamponClair};
    FTamponChiffre.resize(static_cast<size_t>(taille));
    if (taille > 0 && AFormateur.LireOctets(FTamponChiffre.data(), taille) < 0)
      throw EReadError("Erreur de lecture du flux");
    FChiffreur->Dechiffrer(FTamponChiffre.data(), FTamponChiffre.size(), FTamponClair);
    // Declared after the guard, the private stream is destroyed before the buffer it was built on
    // is emptied.
    TCustomMemoryStream prive(
        std::string_view(reinterpret_cast<const char*>(FTamponClair.data()), FTamponClair.size()));
    TBinaryFormatter formateur(prive);
    LireLigne(formateur);
  } catch (const EExceptionLectureFichier&) {
    // Passed on as it is, so that the error object it carries, such as the one for an invalid
    // length, is not reduced to its message.
    throw;
  } catch (const std::exception& e) {
    // The cause stays: a damaged image says what could not be read.
    throw EExceptionLectureFichier(Creer<TErreur>(e.what()));
  }
}

void TCustomRuzTable::EcrireArticleRuz(IFormatter& AFormateur) {
  try {
    if (!FChiffre) {
      EcrireLigne(AFormateur);
      return;
    }
    // The row goes to a private stream first because its length comes before its bytes in the file
    // and is known only once the row is encrypted.
    TMemoryStream prive;
    TBinaryFormatter formateur(prive);
    EcrireLigne(formateur);
    const std::string_view octets = prive.Octets();
    const TViderTampons vider{FTamponChiffre, FTamponClair};
    FChiffreur->Chiffrer(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(),
                         FTamponChiffre);
    // The length written is that of the encrypted bytes, not of the clear row; LireArticleRuz
    // reads exactly that many.
    AFormateur.EcrireInteger(static_cast<int32_t>(FTamponChiffre.size()));
    AFormateur.EcrireOctets(FTamponChiffre.data(), static_cast<int32_t>(FTamponChiffre.size()));
  } catch (const std::exception&) {
    throw EExceptionEcritureFichier();
  }
}

void TRuzXi::LireEntete(IFormatter& AFormateur, TRef<IErreur>&) {
  uint8_t entete[8];
  bool lu = false;
  try {
    // A short read and a stream exception end the same way: lu stays false and the head is
    // refused.
    lu = AFormateur.LireOctets(entete, 8) == 8;
  } catch (const EStreamError&) {
  }
  if (!lu) throw EExceptionLectureStream(NouvelleErreur(kSErreurLectureEntete, GetNom()));
  uint32_t compteur = 0;
  int32_t nombre = 0;
  // The two halves are copied in the machine's byte order. On a little-endian machine, 05 00 00 00
  // 02 00 00 00 gives an Ident counter of 5 and 2 rows.
  std::memcpy(&compteur, entete, 4);
  std::memcpy(&nombre, entete + 4, 4);
  // Every article takes at least its 4-byte canary.
  TStream* flux = AFormateur.GetFlux();
  // With 40 bytes left, 10 rows are accepted and 11 refused. This keeps a damaged count from
  // reaching PrevoirArticles.
  if (nombre < 0 || (flux && nombre > flux->Restant() / 4))
    throw EExceptionLectureStream(NouvelleErreur(kSNombreArticles, GetNom()));
  // Nothing is stored until the head has passed its checks, so a refused head leaves the counter,
  // the row count and the last report as they were.
  SetCompteurIdent(compteur);
  FNombreArticles = nombre;
  FRapportLecture.Vider();
}

void TRuzXi::LireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) {
  TTitreErreurDiffere titre(kSErreurChargement, GetNom());
  PrevoirArticles(FNombreArticles);
  // A block read through a window lets go of what lies before each row as it comes.
  auto* fenetre = FNombreArticles > 0 ? dynamic_cast<TFluxFenetre*>(AFormateur.GetFlux()) : nullptr;
  try {
    for (int32_t i = 0; i < FNombreArticles; ++i) {
      if (fenetre) fenetre->DebutLigne();
      // Each row starts with no error of its own; what it reports is then gathered in AErreur, and
      // the loop goes on.
      TRef<IErreur> erreur;
      try {
        // An unreadable row ends the load, since the start of the next one is no longer known. The
        // message counts from 1: i = 2 in a table of 10 is reported as article 3 of 10.
        LireArticle(AFormateur, erreur);
      } catch (EExceptionLectureFichier& e) {
        // The table and the row whose reading stopped the load, with the reader's cause.
        e.AjouterResultatParent(Creer<TErreur>(Formater(
            ChaineRessource(kSArticleIllisible), {GetNom(), i + 1, FNombreArticles, e.what()})));
        throw;
      }
      titre.AttacherA(erreur, AErreur);
    }
  } catch (...) {
    // FinArticlesPrevus answers PrevoirArticles on both ways out, so a derived table can close
    // what it prepared even when the load stops midway.
    FinArticlesPrevus();
    throw;
  }
  FinArticlesPrevus();
}

// A row ends in one of three ways besides success: an exception when the stream cannot be
// followed, an error in AErreur when the article has a fault but the next row can be read, or a
// drop noted at most in the load report.
void TRuzXi::LireArticle(IFormatter& AFormateur, TRef<IErreur>& AErreur) {
  uint32_t canary = 0;
  bool lu = false;
  try {
    lu = AFormateur.LireLongWord(canary) == 4;
  } catch (const EStreamError&) {
  }
  if (!lu || (canary != kCanaryArticle && canary != kCanaryNonEcrit))
    throw EExceptionLectureFichier(NouvelleErreur(kSCanary, GetNom()));
  // No row follows this canary, so returning at once leaves the stream on the next article's
  // canary.
  if (canary == kCanaryNonEcrit) {
    AErreur = NouvelleErreur(kSArticleNonEcrit, GetNom());
    return;
  }
  LireArticleRuz(AFormateur);
  // Without this, an action activated for the previous article would still be active and run on
  // this one.
  for (auto& action : FActionsPostLecture) action->Init();
  TRef<IErreur> conversion;
  uint32_t ident = 0;
  RuzVersArticle(ident, conversion);
  if (conversion) {
    // A dropped article returns before the counter is updated, so its Ident does not raise it. An
    // empty message leaves no trace in the report either.
    if (Interroger<IAbandonLectureArticle>(conversion)) {
      // Left out of the table, not of the load: the load's report names it.
      const std::string raison = conversion->GetMessage();
      if (!raison.empty()) FRapportLecture.NoterAbandon(raison, ident);
      return;
    }
    // The article is still made from what did convert.
    TErreur_::AttacherA(conversion, AErreur,
                        Formater(ChaineRessource(kSErreurConvertion), {GetNom()}));
  }
  // Without a table the row was read only to move the stream past it, so the Ident is neither
  // checked nor counted.
  if (!AvecTable()) return;
  // Zero stands for no Ident, as it does for article numbers in NumeroDIdent. It is reported after
  // any conversion error, so one row can give both.
  if (ident == 0) {
    TErreur_::AttacherA(NouvelleErreur(kSIdentNul, GetNom()), AErreur,
                        Formater(ChaineRessource(kSErreurConvertion), {GetNom()}));
    return;
  }
  // The counter only rises here: a head of 7 with rows 5 and 9 ends at 9, and with rows 5 and 6
  // stays at 7.
  if (GetCompteurIdent() < ident) SetCompteurIdent(ident);
}

void TActionPostLectureArticle::DoExecuter(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) {
  // Reset before the test, so an inactive action also hands back an empty error and not the
  // caller's earlier one.
  AErreur.Reset();
  if (!FActif) return;
  try {
    Executer(ANumeroArticle, AErreur);
  } catch (const Exception& e) {
    // This replaces any error Executer had set before it raised.
    AErreur = Creer<TErreur>(ChaineRessource(kSExceptionAction) + e.what());
  }
}

// An action's error does not stop the ones after it. The first error becomes AErreur if there was
// none, and later ones are added beneath it.
void TRuzXi::ExecuterActionsPostLecture(uint32_t ANumero, TRef<IErreur>& AErreur) {
  for (auto& action : FActionsPostLecture) {
    TRef<IErreur> erreur;
    action->DoExecuter(ANumero, erreur);
    if (!erreur) continue;
    if (!AErreur)
      AErreur = erreur;
    else
      AErreur->AjouterResultat(erreur);
  }
}

void TRuzXi::EcrireEntete(IFormatter& AFormateur, TRef<IErreur>&) {
  if (GetEnvoiPartiel()) {
    // Only the articles that still exist are counted: a head that counted
    // a vanished Ident would announce a row that never follows.
    FNumerosAEcrire.clear();
    // The set is sorted by Ident, so a partial send writes rows in Ident order. NumeroDIdent
    // answers 0 unless a derived class overrides it, and then no row is sent.
    for (uint32_t ident : FArticlesAEnvoyer)
      if (const uint32_t numero = NumeroDIdent(ident)) FNumerosAEcrire.push_back(numero);
  } else {
    FNumerosAEcrire = NumerosArticles();
  }
  // The count comes from the very list EcrireDonnees walks. An article that later fails to convert
  // still counts, because its "AnEc" canary takes its place in the file.
  FNombreArticles = static_cast<int32_t>(FNumerosAEcrire.size());
  uint8_t entete[8];
  const uint32_t compteur = GetCompteurIdent();
  std::memcpy(entete, &compteur, 4);
  std::memcpy(entete + 4, &FNombreArticles, 4);
  bool ecrit = false;
  try {
    ecrit = AFormateur.EcrireOctets(entete, 8) == 8;
  } catch (const EStreamError&) {
  }
  if (!ecrit) throw EExceptionEcritureFichier(NouvelleErreur(kSErreurEcritureEntete, GetNom()));
}

void TRuzXi::EcrireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) {
  const std::string titre = Formater(ChaineRessource(kSErreurEcritureDonnees), {GetNom()});
  for (uint32_t numero : FNumerosAEcrire) {
    TRef<IErreur> erreur;
    EcrireArticle(AFormateur, numero, erreur);
    TErreur_::AttacherA(erreur, AErreur, titre);
  }
  // Emptied once used: another call without a new EcrireEntete writes no row.
  FNumerosAEcrire.clear();
}

void TRuzXi::EcrireArticle(IFormatter& AFormateur, uint32_t ANumero, TRef<IErreur>& AErreur) {
  try {
    // The conversion comes before any byte is written, because the canary has to say whether a row
    // follows.
    ArticleVersRuz(ANumero, AErreur);
  } catch (const Exception& e) {
    // An exception here costs only this article, which becomes an "AnEc" entry. Failures after
    // this point raise and stop the whole write.
    AErreur = Creer<TErreur>("Exception = " + std::string(e.what()));
  }
  bool ecrit = false;
  try {
    ecrit = AFormateur.EcrireLongWord(AErreur ? kCanaryNonEcrit : kCanaryArticle) == 4;
  } catch (const EStreamError&) {
  }
  if (!ecrit) throw EExceptionEcritureFichier();
  // The row is written only after "ArTi"; LireArticle relies on this pairing to find the next
  // canary.
  if (!AErreur) EcrireArticleRuz(AFormateur);
}

void EnregistrerRuzXi() {
  // A text constant added above must be listed here as well, or it is not declared with the
  // others.
  static constexpr TChaineRessource chaines[] = {
      kSErreurLectureEntete, kSErreurEcritureEntete, kSErreurChargement, kSCanary,
      kSArticleNonEcrit,     kSErreurConvertion,     kSIdentNul,         kSErreurEcritureDonnees,
      kSNombreArticles,      kSLigneChiffree,        kSExceptionAction,  kSArticleIllisible};
  DeclarerChainesRessources(chaines);
  TObjetSerialisable::DeclarerMetaInfo<TErreurAbandonLectureArticle>();
  EnregistrerRapportLectureTable();
}

}  // namespace calvane
