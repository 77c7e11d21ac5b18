/*
 * Checks the orders that change or download the users base: their byte layout, their reading, the
 * refusal of malformed requests and their execution. The fixture registers a test base as the
 * IBaseUtilisateursReseau extension, where the orders find it when executed, and subscribes to the
 * notification lists of five tables. The base and the subscriber write to the same FTrace, so one
 * list shows the sequence of calls. Extensions and lists outlive a test, so what the constructor
 * adds the destructor has to remove.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "transport/client/QsClientServeur.h"
#include "transport/communication/ListeNotificationsBU.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"
#include "transport/tests/BaseUtilisateursEssai.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

// Writes the class name, then the part that belongs to AMode. The same interface pointer serves
// for requests and replies.
Octets Ecrire(TOrdreReseau& AOrdre, const TCustomFormatSerialisation& AMode) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireObjet(static_cast<IFSModeRequete*>(&AOrdre), AMode);
  const std::string_view octets = flux.Octets();
  // Copied because the view refers to the local stream.
  return Octets(octets.begin(), octets.end());
}

// Creates the order from the class name in the bytes, so the classes must already be registered;
// callers recover the real type with dynamic_cast.
std::unique_ptr<TOrdreReseau> Lire(const Octets& AOctets, const TCustomFormatSerialisation& AMode) {
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  return formateur.LireInstance<TOrdreReseau>(AMode);
}

// The bytes after the class name that opens a written order.
Octets Partie(const Octets& AOctets) {
  // The name length is a 32-bit number, low byte first. A name of 5 letters, for example, makes
  // the part start at index 9. The array must hold at least these four bytes.
  const uint32_t longueur = AOctets[0] | AOctets[1] << 8 | AOctets[2] << 16 | AOctets[3] << 24;
  return Octets(AOctets.begin() + 4 + longueur, AOctets.end());
}

// Lets an expected message be written field by field, with empty pieces for fields that are
// absent.
Octets Concatener(std::initializer_list<Octets> AParties) {
  Octets resultat;
  for (const Octets& partie : AParties)
    resultat.insert(resultat.end(), partie.begin(), partie.end());
  return resultat;
}

class OrdresBaseUtilisateurs : public testing::Test {
 protected:
  OrdresBaseUtilisateurs() {
    EnregistrerClassesOrdresBaseUtilisateurs();
    // The dictionary gets a reference of its own, while FBase remains at hand for the tests to
    // prepare and inspect.
    TSingletonDictionnaireExtensions::Ajouter<IBaseUtilisateursReseau>(
        TRef<IBaseUtilisateursReseau>(FBase.get()));
    // Subscribes to the table kinds numbered 0 to 4, with the fixture itself as the object handed
    // back to Noter.
    for (int table = 0; table < 5; ++table)
      TListeNotificationsBU::De(static_cast<TypeGenreTableBU>(table)).Ajouter(&Noter, this);
  }
  // Withdraws the same function and object pairs as were added; a list that retained one would
  // call into a destroyed fixture.
  ~OrdresBaseUtilisateurs() override {
    for (int table = 0; table < 5; ++table)
      TListeNotificationsBU::De(static_cast<TypeGenreTableBU>(table)).Retirer(&Noter, this);
    // One test removes this extension itself, so removing it a second time has to be accepted.
    TSingletonDictionnaireExtensions::SupprimerExtension(IBaseUtilisateursReseau::IID);
  }

  // Static because the lists call a plain function with an object pointer. The text gives table,
  // kind and identifier, so "annonce 2/1/40" is a modification of identifier 40 in table 2.
  static void Noter(void* AObjet, TypeGenreModifBU AGenre, uint32_t AIdent,
                    TypeGenreTableBU ATable) {
    static_cast<OrdresBaseUtilisateurs*>(AObjet)->FBase->FTrace.push_back(
        "annonce " + essai::TBaseUtilisateursEssai::Texte(ATable, AGenre, AIdent));
  }

  // Created by its initialiser, before the constructor body registers it.
  TRef<essai::TBaseUtilisateursEssai> FBase = Creer<essai::TBaseUtilisateursEssai>();
};

// Holds a factory rather than an order, so that the object is created inside the test, once the
// fixture has registered the classes.
struct TCasSuppression {
  const char* Nom;
  std::function<TRef<TOrdreModificationBaseUtilisateurs>()> Creer;
};

class SuppressionBU : public OrdresBaseUtilisateurs,
                      public testing::WithParamInterface<TCasSuppression> {};

TEST_P(SuppressionBU, CarriesOnlyTheKindAndTheIdentifier) {
  TRef<TOrdreModificationBaseUtilisateurs> ordre = GetParam().Creer();
  ordre->FGenre = TypeGenreModifBU::GM_Suppression;
  ordre->FIdent = 0x2A;
  const Octets octets = Ecrire(*ordre, TFSModeRequete::Format());
  // Kind 2 and identifier 0x2A take four bytes each, low byte first. No row follows a deletion, so
  // these eight bytes are the same for all five order classes.
  EXPECT_EQ(Partie(octets), (Octets{2, 0, 0, 0, 0x2A, 0, 0, 0}));
  auto lu = Lire(octets, TFSModeRequete::Format());
  auto* modification = dynamic_cast<TOrdreModificationBaseUtilisateurs*>(lu.get());
  ASSERT_TRUE(modification);
  EXPECT_EQ(modification->FGenre, TypeGenreModifBU::GM_Suppression);
  EXPECT_EQ(modification->FIdent, 0x2Au);
  EXPECT_FALSE(modification->FReponseAttendue);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SuppressionBU,
    testing::Values(
        TCasSuppression{"Utilisateur", [] { return Creer<TOrdreModificationUtilisateur>(); }},
        TCasSuppression{"Groupe", [] { return Creer<TOrdreModificationGroupeUtilisateurs>(); }},
        TCasSuppression{"Affectation",
                        [] { return Creer<TOrdreModificationAffectationUtilisateur>(); }},
        TCasSuppression{"ServeurDonnees", [] { return Creer<TOrdreModificationServeurDonnees>(); }},
        TCasSuppression{"ServeurSecondaire",
                        [] { return Creer<TOrdreModificationServeurSecondaire>(); }}),
    [](const testing::TestParamInfo<TCasSuppression>& AInfo) { return AInfo.param.Nom; });

// Sets Chiffre and Racine, which are written for one kind of server alone, and one address, so
// that the list is not empty.
TypeParametresPublication Publication() {
  TypeParametresPublication parametres;
  parametres.Chiffre = true;
  parametres.Racine = "R";
  parametres.AdressesIPLocale = {"A"};
  return parametres;
}

// Four empty strings, then (Chiffre, Racine) for a secondary server only, one
// address, three empty strings and a zero date.
Octets OctetsPublication(bool AAvecChiffreEtRacine) {
  // An empty string is written as its zero length and nothing else.
  const Octets vide = {0, 0, 0, 0};
  return Concatener({vide,
                     vide,
                     vide,
                     vide,
                     AAvecChiffreEtRacine ? Octets{1, 1, 0, 0, 0, 'R'} : Octets{},
                     {1, 0, 0, 0, 1, 0, 0, 0, 'A'},
                     vide,
                     vide,
                     vide,
                     Octets(8, 0)});
}

// The same publication parameters are given to both kinds of server. A data server must leave out
// Chiffre and Racine although they are set, and the fields after them must follow on directly.
TEST_F(OrdresBaseUtilisateurs, SecondaryServerCarriesChiffreAndRacineDataServerNeither) {
  TRef<TOrdreModificationServeurSecondaire> secondaire =
      Creer<TOrdreModificationServeurSecondaire>();
  secondaire->FGenre = TypeGenreModifBU::GM_Modification;
  secondaire->FIdent = 7;
  secondaire->FLigne = {7, "G", "N", 1, 3, 2, Publication()};
  // After the kind and the identifier the row repeats its own identifier 7, then come two strings,
  // 1 in one byte, 3 in four bytes and 2 in one byte.
  EXPECT_EQ(Partie(Ecrire(*secondaire, TFSModeRequete::Format())),
            Concatener({{1, 0, 0, 0, 7, 0, 0, 0},
                        {7, 0, 0, 0, 1, 0, 0, 0, 'G', 1, 0, 0, 0, 'N', 1, 3, 0, 0, 0, 2},
                        OctetsPublication(true)}));

  TRef<TOrdreModificationServeurDonnees> donnees = Creer<TOrdreModificationServeurDonnees>();
  donnees->FGenre = TypeGenreModifBU::GM_Creation;
  donnees->FIdent = 9;
  donnees->FLigne.Ident = 9;
  donnees->FLigne.Comptes[0] = 5;
  // The first and the last of the 67 counters are set, so that a short array or a wrong order
  // would show in the bytes.
  donnees->FLigne.Comptes[66] = 6;
  donnees->FLigne.Etat = 2;
  donnees->FLigne.ParametresPublication = Publication();
  // Parentheses make this 268 zero bytes; braces would make a two-element list. The last counter
  // starts at byte 66 * 4 = 264.
  Octets comptes(67 * 4, 0);
  comptes[0] = 5;
  comptes[66 * 4] = 6;
  // Sixteen zero bytes stand between the identifier and the counters, for the fields that were
  // left unset.
  EXPECT_EQ(Partie(Ecrire(*donnees, TFSModeRequete::Format())),
            Concatener({{0, 0, 0, 0, 9, 0, 0, 0},
                        {9, 0, 0, 0},
                        Octets(16, 0),
                        comptes,
                        {2},
                        OctetsPublication(false)}));
}

TEST_F(OrdresBaseUtilisateurs, AssignmentTravelsAsTheIdentifiersOfItsRows) {
  TRef<TOrdreModificationAffectationUtilisateur> ordre =
      Creer<TOrdreModificationAffectationUtilisateur>();
  ordre->FGenre = TypeGenreModifBU::GM_Creation;
  ordre->FIdent = 3;
  ordre->FLigne = {3, 10, 20, 30};
  // The identifier 3 appears twice, once in the head of the order and once as the first field of
  // the row. With the kind, that makes six numbers of four bytes.
  EXPECT_EQ(Partie(Ecrire(*ordre, TFSModeRequete::Format())),
            (Octets{0, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0}));
}

// Every row comes back as it was written.
TEST_F(OrdresBaseUtilisateurs, RowsReadBackAsWritten) {
  // The accented letter in the first name has to survive the trip too.
  TypeUtilisateurReseau utilisateur{12, "M.", "Nom", "Prénom", "0A1B", "C2D3", true, false,
                                    4,  "@",  "01",  "06",     "ldap", "cas",  77};
  TypeGroupeUtilisateursReseau groupe{5, "Profs", 2, {true, false}, {{{1, 2}, {}}}, true, 600};
  // The kind is left at its default for this order and for the secondary server, and the checks at
  // the end show that both create a row.
  TRef<TOrdreModificationUtilisateur> u = Creer<TOrdreModificationUtilisateur>();
  u->FLigne = utilisateur;
  TRef<TOrdreModificationGroupeUtilisateurs> g = Creer<TOrdreModificationGroupeUtilisateurs>();
  g->FGenre = TypeGenreModifBU::GM_Modification;
  g->FLigne = groupe;
  TRef<TOrdreModificationServeurSecondaire> s = Creer<TOrdreModificationServeurSecondaire>();
  s->FLigne = {8, "G", "N", 2, 4, 1, Publication()};
  // The half tests that the fraction of the date travels. This value is exact in binary, so
  // comparing the rows for equality is sound.
  s->FLigne.ParametresPublication.DateDerniereUtilisation = 45000.5;
  // The casts bring three order types to one pointer type, which the braced list needs.
  for (TOrdreModificationBaseUtilisateurs* ordre :
       {static_cast<TOrdreModificationBaseUtilisateurs*>(u.get()),
        static_cast<TOrdreModificationBaseUtilisateurs*>(g.get()),
        static_cast<TOrdreModificationBaseUtilisateurs*>(s.get())}) {
    auto lu = Lire(Ecrire(*ordre, TFSModeRequete::Format()), TFSModeRequete::Format());
    auto* modification = dynamic_cast<TOrdreModificationBaseUtilisateurs*>(lu.get());
    ASSERT_TRUE(modification);
    // Executing is what stores the row that was read in the test base, where it can be compared
    // with the original.
    modification->ExecuterLocalement();
  }
  ASSERT_EQ(FBase->FLignes.size(), 2u);  // the modification names no known row
  EXPECT_EQ(std::get<TypeUtilisateurReseau>(FBase->FLignes[0]), utilisateur);
  // The secondary server takes index 1, right behind the user, because the group order in between
  // stored nothing.
  EXPECT_EQ(std::get<TypeServeurSecondaireReseau>(FBase->FLignes[1]), s->FLigne);
}

TEST_F(OrdresBaseUtilisateurs, HostileRequestsAreRefused) {
  TRef<TOrdreModificationGroupeUtilisateurs> groupe = Creer<TOrdreModificationGroupeUtilisateurs>();
  Octets octets = Ecrire(*groupe, TFSModeRequete::Format());
  // The part starts after the class name, whose size varies with the class; the offset is worked
  // out from the end, not fixed.
  const size_t partie = octets.size() - Partie(octets).size();
  // A kind of change beyond deletion.
  Octets genre = octets;
  // The highest kind is deletion, numbered 2, so 3 in the low byte is the first value out of
  // range.
  genre[partie] = 3;
  EXPECT_THROW(Lire(genre, TFSModeRequete::Format()), EReadError);
  // The rights of the first kind of client longer than anything a frame holds.
  Octets droits = octets;
  // Eight bytes of kind and identifier and 4 + 4 + 4 + 1 bytes of the row come first, so the
  // length starts 21 bytes into the part. This holds for a default row, whose name is empty.
  const size_t longueur = partie + 8 + 4 + 4 + 4 + 1;
  // Sets the high byte, which turns a length of zero into 0x7F000000.
  droits[longueur + 3] = 0x7F;
  EXPECT_THROW(Lire(droits, TFSModeRequete::Format()), EReadError);
  // A negative count of local addresses.
  TRef<TOrdreModificationServeurSecondaire> serveur = Creer<TOrdreModificationServeurSecondaire>();
  Octets adresses = Ecrire(*serveur, TFSModeRequete::Format());
  // Counted from the end: three empty strings and an eight-byte date make 20 bytes, and the count
  // itself takes the four before them.
  const size_t compte = adresses.size() - (4 * 3 + 8) - 4;
  // Sets the sign bit, so a count of zero becomes -2147483648.
  adresses[compte + 3] = 0x80;
  EXPECT_THROW(Lire(adresses, TFSModeRequete::Format()), EReadError);
}

// Trace is the whole expected sequence, so an extra call fails the test as much as a missing one.
struct TCasExecution {
  const char* Nom;
  TypeGenreModifBU Genre;
  uint32_t Ident;
  std::vector<std::string> Trace;
};

class ExecutionBU : public OrdresBaseUtilisateurs,
                    public testing::WithParamInterface<TCasExecution> {};

// The subscribers hear of the change on both sides of it, also when the
// identifier names no row; only a change made is announced.
TEST_P(ExecutionBU, ChangesTheBaseBetweenTheNoticesOfItsSubscribers) {
  // Identifier 40 stands for row number 4 in the test base; 41, used by the unknown cases, has no
  // row.
  FBase->FNumeros = {{40, 4}};
  TRef<TOrdreModificationUtilisateur> ordre = Creer<TOrdreModificationUtilisateur>();
  ordre->FGenre = GetParam().Genre;
  ordre->FIdent = GetParam().Ident;
  ordre->ExecuterLocalement();
  // These changes report nothing back, even when the identifier was not found.
  EXPECT_FALSE(ordre->FResultat);
  EXPECT_EQ(FBase->FTrace, GetParam().Trace);
}

// The calls around the change carry the row number and the announcement carries the identifier:
// "debut 2/1/4" against "annonce 2/1/40". The number is 0 for a creation and for the unknown
// identifier 41. In the unknown cases the change and its announcement drop out, but the final
// "changement" still comes.
INSTANTIATE_TEST_SUITE_P(
    Genres, ExecutionBU,
    testing::Values(
        TCasExecution{"Creation",
                      TypeGenreModifBU::GM_Creation,
                      40,
                      {"debut 2/0/0", "creer 2", "annonce 2/0/40", "fin 2/0/0", "changement"}},
        TCasExecution{"Modification",
                      TypeGenreModifBU::GM_Modification,
                      40,
                      {"debut 2/1/4", "modifier 4", "annonce 2/1/40", "fin 2/1/4", "changement"}},
        TCasExecution{"ModificationInconnue",
                      TypeGenreModifBU::GM_Modification,
                      41,
                      {"debut 2/1/0", "fin 2/1/0", "changement"}},
        TCasExecution{"Suppression",
                      TypeGenreModifBU::GM_Suppression,
                      40,
                      {"debut 2/2/4", "supprimer 4", "annonce 2/2/40", "fin 2/2/4", "changement"}},
        TCasExecution{"SuppressionInconnue",
                      TypeGenreModifBU::GM_Suppression,
                      41,
                      {"debut 2/2/0", "fin 2/2/0", "changement"}}),
    [](const testing::TestParamInfo<TCasExecution>& AInfo) { return AInfo.param.Nom; });

// Before loading, the order does not even open a change: the trace stays empty, with no "debut"
// and no "changement", and nothing is raised.
TEST_F(OrdresBaseUtilisateurs, ChangeBeforeTheBaseIsLoadedIsIgnored) {
  FBase->FChargee = false;
  TRef<TOrdreModificationUtilisateur> ordre = Creer<TOrdreModificationUtilisateur>();
  ordre->ExecuterLocalement();
  EXPECT_FALSE(ordre->FResultat);
  EXPECT_TRUE(FBase->FTrace.empty());
}

TEST_F(OrdresBaseUtilisateurs, DownloadAsksOneByteAndGetsThePartBack) {
  TRef<TCommandeRecupererBaseUtilisateurs> commande =
      Creer<TCommandeRecupererBaseUtilisateurs>(TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs);
  EXPECT_TRUE(commande->FReponseAttendue);
  EXPECT_EQ(Partie(Ecrire(*commande, TFSModeRequete::Format())), Octets{1});
  // Set before the order is executed, since execution is when the base is asked to write out its
  // content.
  FBase->FContenu = {9, 8};
  auto recue = Lire(Ecrire(*commande, TFSModeRequete::Format()), TFSModeRequete::Format());
  recue->ExecuterLocalement();
  // The result (none), the part asked for, then the stream.
  const Octets reponse = Ecrire(*recue, TFSModeReponse::Format());
  // NIL with its length stands for the absent result, 1 is the part asked for, and the stream 9 8
  // follows its own length of 2.
  EXPECT_EQ(Partie(reponse), (Octets{3, 0, 0, 0, 'N', 'I', 'L', 1, 2, 0, 0, 0, 9, 8}));
  auto retour = Lire(reponse, TFSModeReponse::Format());
  // The reply handler passes the downloaded stream to the base. Both ends share one test base
  // here, so the writing and the reading appear in the same trace.
  retour->TraiterReponseAsynchrone();
  EXPECT_EQ(FBase->FTrace, (std::vector<std::string>{"ecrire 1", "lire 1 2"}));
}

TEST_F(OrdresBaseUtilisateurs, DownloadWithoutUsersBaseRaisesTheMissingManager) {
  // Takes away what the fixture registered, so that the command finds no users base when it is
  // executed.
  TSingletonDictionnaireExtensions::SupprimerExtension(IBaseUtilisateursReseau::IID);
  TRef<TCommandeRecupererBaseUtilisateurs> commande = Creer<TCommandeRecupererBaseUtilisateurs>();
  try {
    commande->ExecuterLocalement();
    // Reached just when nothing was raised; FAIL then records the failure and returns from the
    // test.
    FAIL() << "pas d'exception";
  } catch (const Exception& e) {
    // Searching backwards from position 0 can match at the start alone, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(e.Message().rfind("Erreur interne : Pas de gestionnaire", 0), 0u) << e.Message();
  }
}

// Stands in for the server process and records the connections it is told about, in order.
class TProcessusServeurEssai : public TObjetInterfacable, public virtual IServeur {
  CALVANE_INTERFACES(TObjetInterfacable, IServeur)

 public:
  void SignalerDechargementBase(int32_t AIdentConnexion) override {
    FConnexions.push_back(AIdentConnexion);
  }
  std::vector<int32_t> FConnexions;
};

TEST_F(OrdresBaseUtilisateurs, UnloadSignalTellsTheServerWhichConnection) {
  TRef<TCommandeSignalerDechargementBase> commande = Creer<TCommandeSignalerDechargementBase>();
  // Nothing follows the class name, so the connection number is set on the object itself instead
  // of being read from the stream.
  EXPECT_EQ(Partie(Ecrire(*commande, TFSModeRequete::Format())), Octets{});
  commande->FIdentConnexion = 17;
  commande->ExecuterLocalement();  // no server process: nothing
  TRef<TProcessusServeurEssai> serveur = Creer<TProcessusServeurEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IServeur>(TRef<IServeur>(serveur.get()));
  commande->ExecuterLocalement();
  // Removed before the check, so that later tests do not find this server in the dictionary.
  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
  // A single 17 shows that the first execution, made with no server registered, was dropped and
  // not held for later.
  EXPECT_EQ(serveur->FConnexions, std::vector<int32_t>{17});
}

}  // namespace
}  // namespace calvane
