/*
 * Checks the tables built from interface declarations, the memory layout agreed with peers for
 * parameter types, and the concentrator that turns typed calls into a slot number and a frame. The
 * expected numbers are written out by hand, because both ends of a link must agree on them. The
 * concentrator tests initialise it with a description, ask for its interface and call through
 * that; TConcentrateurEssai notes the slot and may replay the frame on a target. A wrong offset or
 * mode in a table therefore also shows up as a wrong argument or result in the replay tests.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "foundation/invocation/ConcentrateurDInterface.h"
#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/temps/Duree.h"
#include "foundation/tests/ServiceEssai.h"

namespace calvane {
namespace {

// The six combinations of modes that the declarations produce. kEntrantSortant and kVar both go in
// and come back, and differ in whether the frame holds the value itself or a reference to it.
const TypeModesParametre kEntrant{mpEntrant};
const TypeModesParametre kSortant{mpSortant};
const TypeModesParametre kEntrantSortant{mpEntrant, mpSortant};
const TypeModesParametre kVar{mpEntrant, mpSortant, mpParReference};
const TypeModesParametre kConstReference{mpEntrant, mpParReference};
const TypeModesParametre kOut{mpSortant, mpParReference};

// One parameter as the table must describe it; the offset is counted in the call frame, and is 0
// for a result returned in the register.
struct TParametreAttendu {
  const char* Nom;
  int32_t Offset;
  TypeModesParametre Modes;
};

// One method as the table must describe it. Slot is its index in the table, the three methods of
// IInterface included.
struct TMethodeAttendue {
  int32_t Slot;
  const char* Nom;
  int32_t TaillePile;
  // When true, Result has offset 0 and takes no room in the frame; otherwise a non-void result has
  // a slot of its own at 8.
  bool ResultatDansEax;
  // 8 as a rule, 12 when a result passed by reference comes before the interface, and 0 for the
  // three base methods.
  int32_t OffsetInterface;
  uint32_t Autorisations;
  std::vector<TParametreAttendu> Parametres;
};

// The numbers that peers exchange: slots, frame sizes, offsets and modes.
TEST(TableServiceInvocable, SlotsModesAndOffsetsFollowTheDeclarations) {
  const TTableServiceInvocable& table = IServiceEssai::Table();
  EXPECT_EQ(table.Guid, IServiceEssai::IID);
  EXPECT_EQ(table.Nom, "IServiceEssai");
  // Offsets start at 8 and the frame size is counted from there. Decrire has the interface at 8, a
  // reference at 12, two reals of 8 bytes at 16 and 24 and a reference at 32, so it ends at 36 and
  // its size is 36 - 8 = 28. Somme takes 12: 4 for the interface and 8 for the open array, which
  // fills two slots.
  const TMethodeAttendue attendues[] = {
      {0, "QueryInterface", 12, false, 0, 0, {}},
      {1, "_AddRef", 4, false, 0, 0, {}},
      {2, "_Release", 4, false, 0, 0, {}},
      {3,
       "Additionner",
       12,
       true,
       8,
       0,
       {{"Result", 0, kSortant}, {"A", 12, kEntrant}, {"B", 16, kEntrant}}},
      {4, "Doubler", 8, false, 8, 0, {{"AValeur", 12, kVar}}},
      {5, "Nom", 8, false, 12, 256, {{"Result", 8, kOut}}},
      {6,
       "Decrire",
       28,
       false,
       8,
       0,
       {{"ARecord", 12, kConstReference},
        {"AReel", 16, kEntrant},
        {"AReelConst", 24, kEntrant},
        {"ATexte", 32, kOut}}},
      {7, "Somme", 12, true, 8, 0, {{"Result", 0, kSortant}, {"AValeurs", 12, kEntrant}}},
      {8, "Fiche", 12, false, 12, 0, {{"Result", 8, kOut}, {"ANom", 16, kEntrant}}},
      // A record of 8 bytes by value: its memory size in the frame.
      {9,
       "Deplacer",
       20,
       false,
       12,
       0,
       {{"Result", 8, kOut}, {"APoint", 16, kEntrant}, {"ADx", 24, kEntrant}}},
      {10, "Echouer", 8, false, 8, 12, {{"AMessage", 12, kEntrant}}},
      // An interface passed by value goes and comes back in place, in a 4-byte slot.
      {11,
       "Echanger",
       16,
       true,
       8,
       0,
       {{"Result", 0, kSortant},
        {"AValeur", 12, kVar},
        {"ATexte", 16, kOut},
        {"AResultat", 20, kEntrantSortant}}},
  };
  // An assertion that stops the test, because the loop below indexes the table by slot and must
  // not run past its end.
  ASSERT_EQ(table.Methodes.size(), std::size(attendues));
  for (const TMethodeAttendue& a : attendues) {
    SCOPED_TRACE(a.Nom);
    const TMethodeTable& m = table.Methodes[a.Slot];
    EXPECT_EQ(m.Nom, a.Nom);
    EXPECT_EQ(m.TaillePile, a.TaillePile);
    EXPECT_EQ(m.ResultatDansEax, a.ResultatDansEax);
    EXPECT_EQ(m.OffsetInterface, a.OffsetInterface);
    EXPECT_EQ(m.AutorisationsSpeciales, a.Autorisations);
    // This one also stops the test: the two parameter lists are walked with the same index.
    ASSERT_EQ(m.Parametres.size(), a.Parametres.size());
    for (size_t i = 0; i < a.Parametres.size(); ++i) {
      EXPECT_EQ(m.Parametres[i].Nom, a.Parametres[i].Nom);
      EXPECT_EQ(m.Parametres[i].Offset, a.Parametres[i].Offset) << a.Parametres[i].Nom;
      EXPECT_EQ(m.Parametres[i].Modes, a.Parametres[i].Modes) << a.Parametres[i].Nom;
    }
  }
  // AValeurs is an open array and takes more than one slot of the frame; the plain integer A takes
  // one.
  EXPECT_TRUE(table.Methodes[7].Parametres[1].PlusieursParametres);
  EXPECT_FALSE(table.Methodes[3].Parametres[1].PlusieursParametres);
}

TEST(TableServiceInvocable, ModesBitsAreTheWireByte) {
  // In is bit 1, out bit 2 and by reference bit 4: 1 + 2 + 4 = 7, 2 + 4 = 6 and 1 + 2 = 3.
  EXPECT_EQ(kVar.Octets()[0], 7);
  EXPECT_EQ(kOut.Octets()[0], 6);
  EXPECT_EQ(kEntrantSortant.Octets()[0], 3);
}

TEST(TypeParametre, PeersLayoutOfRecords) {
  const TTypeParametre& fiche = TypeParametre<TypeFicheEssai>();
  EXPECT_EQ(fiche.Genre, TypeGenreParametre::Record);
  // The string counts for 4 bytes, whatever sizeof(std::string) is here, and the Boolean after it
  // is padded up to 8.
  EXPECT_EQ(fiche.Taille, 8);
  // Set because the record holds a string; TypeMelange below, made of plain numbers, has it clear.
  EXPECT_TRUE(fiche.ChampsGeres);
  ASSERT_EQ(fiche.Champs.size(), 2u);
  EXPECT_EQ(fiche.Champs[0].Nom, "Nom");
  EXPECT_EQ(fiche.Champs[1].Offset, 4);
  EXPECT_EQ(TypeParametre<TypeGrandEssai>().Taille, 16);
  EXPECT_EQ((TypeParametre<std::array<int32_t, 3>>().Taille), 12);
  EXPECT_EQ(TypeParametre<TGUID>().Taille, 16);
  // A dynamic array counts for 4 bytes whatever it contains, while the fixed array above counts
  // for its elements, 3 * 4.
  EXPECT_EQ(TypeParametre<std::vector<uint8_t>>().Taille, 4);
}

// A small field before a large one and another after it, so that both inner padding and final
// padding appear.
struct TypeMelange {
  uint8_t Octet = 0;
  double Reel = 0;
  uint16_t Mot = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMelange, (), (Octet, Reel, Mot))

TEST(TypeParametre, FieldsAreAlignedAsInThePeersRecords) {
  const TTypeParametre& t = TypeParametre<TypeMelange>();
  ASSERT_EQ(t.Champs.size(), 3u);
  // The Double moves from 1 to the next multiple of 8, and the last field follows at 8 + 8 = 16.
  // The record ends at 18 and is rounded up to 24, a multiple of its widest alignment.
  EXPECT_EQ(t.Champs[1].Offset, 8);
  EXPECT_EQ(t.Champs[2].Offset, 16);
  EXPECT_EQ(t.Taille, 24);
  EXPECT_FALSE(t.ChampsGeres);
}

// Same fields as TypeMelange. The C++ struct is not packed itself: the specialisation below is
// what changes the layout described to peers.
struct TypeMelangeSerre {
  uint8_t Octet = 0;
  double Reel = 0;
  uint16_t Mot = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMelangeSerre, (), (Octet, Reel, Mot))

}  // namespace

// A specialisation has to sit in a namespace that encloses its template, so the unnamed namespace
// is closed and then opened again. It must also come before the first use of TypeParametre on this
// record.
template <>
struct TEstRecordPacked<TypeMelangeSerre> : std::true_type {};

namespace {

TEST(TypeParametre, FieldsOfAPackedRecordFollowOneAnother) {
  const TTypeParametre& t = TypeParametre<TypeMelangeSerre>();
  // Two positions are checked for each field: the offset in the peers' record, and the address in
  // the C++ object, which keeps its own padding. Reel is at 1 for the peers but at &natif.Reel
  // here, so the offset must not be used to reach the native field.
  TypeMelangeSerre natif;
  const std::pair<int32_t, const void*> attendus[] = {
      {0, &natif.Octet}, {1, &natif.Reel}, {9, &natif.Mot}};
  ASSERT_EQ(t.Champs.size(), std::size(attendus));
  for (size_t i = 0; i < t.Champs.size(); ++i) {
    EXPECT_EQ(t.Champs[i].Offset, attendus[i].first) << t.Champs[i].Nom;
    EXPECT_EQ(t.Champs[i].Adresse(&natif), attendus[i].second) << t.Champs[i].Nom;
  }
  // 1 + 8 + 2, with no rounding since the alignment is 1.
  EXPECT_EQ(t.Taille, 11);
  EXPECT_EQ(t.Alignement, 1);
}

// A duration crosses a link as a record of one Double, in a parameter and in a record's
// field, while its stored description stays the opaque eight bytes with its comparer.
struct TypePeriodeEssai {
  // One byte placed before the duration, so that the duration's alignment is visible in its
  // offset.
  uint8_t Actif = 0;
  TypeDuree Periode;
};
BOOST_DESCRIBE_STRUCT(TypePeriodeEssai, (), (Actif, Periode))

TEST(TypeParametre, ADurationIsARecordOfOneDoubleAndStaysOpaqueInStorage) {
  const TTypeParametre& duree = TypeParametre<TypeDuree>();
  EXPECT_EQ(duree.Genre, TypeGenreParametre::Record);
  EXPECT_EQ(duree.Taille, 8);
  EXPECT_EQ(duree.Alignement, 8);
  ASSERT_EQ(duree.Champs.size(), 1u);
  // Comparing addresses works because a type has one description, which each call to TypeParametre
  // returns.
  EXPECT_EQ(duree.Champs[0].Type, &TypeParametre<double>());
  TypeDuree valeur(1.5);
  // The single field leads to the number inside the duration, so the value is reached in place,
  // without conversion.
  EXPECT_EQ(duree.Champs[0].Adresse(&valeur), &valeur.FValeur);

  const TTypeParametre& periode = TypeParametre<TypePeriodeEssai>();
  ASSERT_EQ(periode.Champs.size(), 2u);
  EXPECT_EQ(periode.Champs[1].Type, &duree);
  // The alignment of 8 pushes the duration from 1 to 8, and the record ends at 16.
  EXPECT_EQ(periode.Champs[1].Offset, 8);
  EXPECT_EQ(periode.Taille, 16);

  // InfoType is the description used for storage, separate from TypeParametre: there the duration
  // has no fields and is compared through its declared comparer.
  const TInfoType& stockee = InfoType<TypeDuree>();
  EXPECT_EQ(stockee.Genre, TypeGenre::tkRecord);
  EXPECT_EQ(stockee.NbChamps, 0);
  EXPECT_EQ(stockee.Taille, 8);
  ASSERT_NE(stockee.Attributs, nullptr);
  EXPECT_EQ(stockee.Attributs->DeclComparateur, &TComparerDuree::GetComparateur);
}

// A record field declared as a C array is laid out as the std::array of its elements.
struct TypeCompteursEssai {
  uint8_t Genre = 0;
  // Three elements of 2 bytes, preceded by a single byte so that the alignment of the elements
  // matters.
  uint16_t Tentatives[3] = {};
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeCompteursEssai, (), (Genre, Tentatives, Nom))

TEST(TypeParametre, CArrayFieldsAreFixedArraysOfTheirElements) {
  const TTypeParametre& t = TypeParametre<TypeCompteursEssai>();
  ASSERT_EQ(t.Champs.size(), 3u);
  const TTypeParametre& tentatives = *t.Champs[1].Type;
  EXPECT_EQ(tentatives.Genre, TypeGenreParametre::TableauTailleFixe);
  // 3 * 2 = 6 bytes. The array is aligned like its elements and starts at 2, the string follows at
  // 2 + 6 = 8, and its 4 bytes bring the record to 12.
  EXPECT_EQ(tentatives.Taille, 6);
  EXPECT_EQ(tentatives.NombreElements, 3);
  EXPECT_EQ(t.Champs[1].Offset, 2);
  EXPECT_EQ(t.Champs[2].Offset, 8);
  EXPECT_EQ(t.Taille, 12);
  TypeCompteursEssai source;
  source.Tentatives[0] = 7;
  source.Tentatives[2] = 9;
  TypeCompteursEssai copie;
  // Copies the whole array from address to address; a C array cannot be assigned, so the
  // description has to do it by element.
  tentatives.Copier(&source.Tentatives, &copie.Tentatives);
  EXPECT_EQ(copie.Tentatives[0], 7);
  EXPECT_EQ(copie.Tentatives[2], 9);
  // The index counts elements, not bytes, and the result is an untyped address inside the array
  // given.
  EXPECT_EQ(*static_cast<uint16_t*>(tentatives.AdresseElement(&copie.Tentatives, 2)), 9);
  // Puts the elements back to their default value, here 0, without touching the rest of the
  // record.
  tentatives.Reinitialiser(&copie.Tentatives, false);
  EXPECT_EQ(copie.Tentatives[2], 0);
}

TEST(InfoServiceInvocableAuto, DescriptionCarriesTheTableAndItsSerialisers) {
  TRef<TInfoServiceInvocableAuto> info = TInfoServiceInvocableAuto::De<IServiceEssai>();
  EXPECT_EQ(info->GetGuidService(), IServiceEssai::IID);
  // The three methods of IInterface and the nine of the service.
  EXPECT_EQ(info->GetNombreMethodes(), 12);
  // Names are looked up without regard to case, while the entry keeps the spelling of the
  // declaration.
  TInfoMethodeServiceInvocable* additionner = info->GetInfoMethodeDeNom("additionner");
  ASSERT_NE(additionner, nullptr);
  EXPECT_EQ(additionner->FNom, "Additionner");
  auto* raw =
      dynamic_cast<TSerialisateurParametreRaw*>(additionner->GetSerialisateurParametre("B").get());
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(raw->FTaille, 4);
  // An unknown name gives a null pointer and not an exception, so callers have to test what they
  // get.
  EXPECT_EQ(info->GetInfoMethodeDeNom("Inconnue"), nullptr);
  // Several methods return something, and one is enough to rule out asynchronous calls for the
  // whole service.
  EXPECT_FALSE(info->EstAsynchronePossible(true));
}

TEST(InfoServiceInvocableAuto, DottedPathsReachFieldsAndElements) {
  TRef<TInfoServiceInvocableAuto> info = TInfoServiceInvocableAuto::De<IServiceEssai>();
  TInfoMethodeServiceInvocable* decrire = info->GetInfoMethodeDeNom("Decrire");
  // The list runs from the innermost element outwards: the field first, then the parameter that
  // contains it.
  TListeInfoParametres liste = decrire->GetListeInfoParametreDeNom("arecord.C");
  ASSERT_EQ(liste.size(), 2u);
  ASSERT_NE(liste[0], nullptr);
  EXPECT_EQ(liste[0]->FNom, "C");
  // The offset of a field is counted from the start of its record, not in the frame, where ARecord
  // itself is at 12.
  EXPECT_EQ(liste[0]->FOffset, 8);
  EXPECT_EQ(liste[1]->FNom, "ARecord");

  TInfoMethodeServiceInvocable* somme = info->GetInfoMethodeDeNom("Somme");
  // "Elements" is the name of the step from an array to the description of its elements.
  liste = somme->GetListeInfoParametreDeNom("AValeurs.Elements");
  ASSERT_EQ(liste.size(), 2u);
  ASSERT_NE(liste[0], nullptr);
  EXPECT_TRUE(liste[0]->FPlusieursParametres);

  // A failed search gives a list with one null entry, not an empty list, so its first entry can be
  // read but has to be tested.
  EXPECT_EQ(decrire->GetListeInfoParametreDeNom("Absent"), TListeInfoParametres{nullptr});
  EXPECT_EQ(decrire->GetInfoParametre("Absent.X"), nullptr);
}

TEST(InfoMethodeServiceInvocable, InterfaceSlotAfterTheFrame) {
  TInfoMethodeServiceInvocable m;
  m.FTaillePile = 12;
  m.NoterParametreInterface();
  // The offset is taken before the frame grows: 12 + 8 = 20, then the size becomes 12 + 4 = 16.
  EXPECT_EQ(m.FOffsetInterface, 20);
  EXPECT_EQ(m.FTaillePile, 16);
}

TEST(InfoParametreServiceInvocable, OnlyInAndOutComesBackInPlace) {
  TInfoParametreServiceInvocable p;
  p.FModes = kEntrantSortant;
  // A value passed in its own slot returns there; with a reference, the result goes to the
  // caller's variable, and the slot does not change.
  EXPECT_TRUE(p.RetourSurPlace());
  p.FModes = kVar;
  EXPECT_FALSE(p.RetourSurPlace());
  p.FModes = kSortant;
  EXPECT_FALSE(p.RetourSurPlace());
}

TEST(InfoServiceInvocable, AsynchronousWhenNothingComesBack) {
  TRef<TInfoServiceInvocable> info = Creer<TInfoServiceInvocable>();
  // Index 3 is the first slot after the three of IInterface.
  info->SetNombreMethodes(4);
  TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDIndice(3);
  m->CreerInfoParametres(2);
  m->GetIEmeInfoParametre(0)->FModes = kEntrant;
  m->GetIEmeInfoParametre(1)->FModes = kEntrantSortant;
  // The argument decides whether a parameter that goes in and comes back forbids asynchronous
  // calls: with true it does, with false it is let through.
  EXPECT_FALSE(info->EstAsynchronePossible(true));
  EXPECT_TRUE(info->EstAsynchronePossible(false));
  m->GetIEmeInfoParametre(1)->FModes = kVar;
  EXPECT_TRUE(info->EstAsynchronePossible(false));
  // A parameter that only comes out forbids them even with false, since the caller has nothing
  // until the answer arrives.
  m->GetIEmeInfoParametre(1)->FModes = kOut;
  EXPECT_FALSE(info->EstAsynchronePossible(false));
  // Shrinking the list drops the method at index 3 and its parameters, so nothing comes back any
  // more.
  info->SetNombreMethodes(2);
  EXPECT_TRUE(info->EstAsynchronePossible(true));
}

// Records each call and replays it on a target.
class TConcentrateurEssai : public TConcentrateurDInterface {
 public:
  std::vector<int32_t> Slots;
  // An untyped pointer to the interface that the description names, not to the object that
  // implements it. It holds no reference, so the target has to outlive the calls.
  void* Cible = nullptr;
  void Invoquer(int32_t AIndice, const TCadreAppel& ACadre) override {
    Slots.push_back(AIndice);
    // Without a target the frame is left as it came, and results keep their initial value.
    if (Cible) TransmettreAppel(Cible, AIndice, ACadre);
  }
};

TEST(ConcentrateurDInterface, EveryMethodReachesInvoquerWithItsSlot) {
  TRef<TConcentrateurEssai> concentrateur = Creer<TConcentrateurEssai>();
  concentrateur->Initialiser(TInfoServiceInvocableAuto::De<IServiceEssai>());
  TRef<IServiceEssai> service = Interroger<IServiceEssai>(concentrateur->GetInterfaceConcentree());
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Additionner(2, 3), 0);  // nobody answered
  int32_t v = 4;
  service->Doubler(v);
  service->Nom();
  EXPECT_EQ(concentrateur->Slots, (std::vector<int32_t>{3, 4, 5}));
}

TEST(ConcentrateurDInterface, AnswersItsDescriptionsInterfaceAndItselfForIInterface) {
  TRef<TConcentrateurEssai> concentrateur = Creer<TConcentrateurEssai>();
  concentrateur->Initialiser(TInfoServiceInvocableAuto::De<IServiceEssai>());
  TRef<IInterface> concentree = concentrateur->GetInterfaceConcentree();
  TRef<IServiceEssai> service = Interroger<IServiceEssai>(concentrateur.get());
  ASSERT_TRUE(service);
  // Asking the concentrator for the described interface gives the same pointer as
  // GetInterfaceConcentree.
  EXPECT_EQ(static_cast<IInterface*>(service.get()), concentree.get());
  // Whatever interface one starts from, asking for IInterface leads to one pointer, which is how
  // two references are known to belong to the same object.
  EXPECT_EQ(Interroger<IInterface>(service).get(), static_cast<IInterface*>(concentrateur.get()));
  EXPECT_FALSE(Interroger<IEvenementEssai>(service));
  // References taken on the concentrated interface count on the concentrator itself, so holding
  // either one keeps both alive.
  EXPECT_EQ(concentrateur->CompteurReferences(), 3);  // the test's, the concentrated and the typed
}

TEST(ConcentrateurDInterface, ReplaysCallsUnchangedOnAnImplementation) {
  TRef<TConcentrateurEssai> concentrateur = Creer<TConcentrateurEssai>();
  concentrateur->Initialiser(TInfoServiceInvocableAuto::De<IServiceEssai>());
  TRef<TServiceEssai> impl = Creer<TServiceEssai>();
  TRef<IServiceEssai> cible = impl;
  // The pointer comes from a TRef<IServiceEssai>, because the address of that interface may differ
  // from the address of the object.
  concentrateur->Cible = cible.get();
  TRef<IServiceEssai> service = Interroger<IServiceEssai>(concentrateur->GetInterfaceConcentree());

  EXPECT_EQ(service->Additionner(2, 3), 5);
  int32_t v = 21;
  service->Doubler(v);
  // The parameter is passed by reference, so the replay writes 21 * 2 straight into the caller's
  // variable.
  EXPECT_EQ(v, 42);
  EXPECT_EQ(service->Nom(), "essai");
  std::string texte;
  // A record by reference, two reals by value and an output string in one call: 1 + 4 = 5 and 0.5
  // + 0.25 = 0.75 come back only if each offset is right.
  service->Decrire({1, 0, 0, 4}, 0.5, 0.25, texte);
  EXPECT_EQ(texte, "5/0.750000");
  const int32_t valeurs[] = {1, 2, 3, 4};
  EXPECT_EQ(service->Somme(valeurs), 10);
  EXPECT_EQ(service->Fiche("Ana").Nom, "Ana");
  EXPECT_EQ(service->Deplacer({1, 2}, 10).X, 11);
  // The exception crosses the replay and the concentrator and reaches the caller with its own
  // type.
  EXPECT_THROW(service->Echouer("non"), EListError);
}

TEST(ConcentrateurDInterface, UnknownInterfaceGivesNoEntries) {
  TRef<TInfoServiceInvocable> info = Creer<TInfoServiceInvocable>();
  // No interface declared here has this GUID, so no local table matches the description.
  info->FGuid = TGUID::Depuis("{99999999-0000-0000-0000-000000000001}");
  info->SetNombreMethodes(3);
  TRef<TConcentrateurEssai> concentrateur = Creer<TConcentrateurEssai>();
  concentrateur->Initialiser(info);
  EXPECT_FALSE(concentrateur->GetInterfaceConcentree());
  void* rien[] = {nullptr};
  // With no table to say how to make the call, it is refused with an exception before the null
  // target is used.
  EXPECT_THROW(concentrateur->TransmettreAppel(nullptr, 3, TCadreAppel{rien, 0}), Exception);
}

TEST(RegistreInterfacesInvocables, TablesAreFoundByGuidOnceBuilt) {
  // Asking for the table builds it, which makes it available to the search by GUID that follows.
  const TTableServiceInvocable& table = IEvenementEssai::Table();
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(IEvenementEssai::IID), &table);
  EXPECT_EQ(TRegistreInterfacesInvocables::Trouver(TGUID{}), nullptr);
}

// Implements the derived interface, and the inherited Signaler with it, as the target of the
// replayed calls.
class TEvenementDerive : public TObjetInterfacable, public virtual IEvenementDeriveEssai {
  CALVANE_CLASSE(TEvenementDerive, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEvenementEssai, IEvenementDeriveEssai)

 public:
  void Signaler(const std::string&, int32_t& ACompteur) override { ++ACompteur; }
  bool Accepter(uint8_t AGenre) override { return AGenre == 2; }
};

TEST(TableServiceInvocable, ExtendedInterfaceSlotsFollowItsParents) {
  const TTableServiceInvocable& table = IEvenementDeriveEssai::Table();
  // Three methods from IInterface, then Signaler from the parent interface, then Accepter: a
  // parent's slots keep their numbers in the interface that extends it.
  ASSERT_EQ(table.Methodes.size(), 5u);
  EXPECT_EQ(table.Methodes[3].Nom, "Signaler");
  EXPECT_EQ(table.Methodes[4].Nom, "Accepter");
  EXPECT_TRUE(table.Methodes[4].ResultatDansEax);

  TRef<TConcentrateurEssai> concentrateur = Creer<TConcentrateurEssai>();
  concentrateur->Initialiser(TInfoServiceInvocableAuto::De<IEvenementDeriveEssai>());
  TRef<TEvenementDerive> impl = Creer<TEvenementDerive>();
  // The cast picks the interface whose slots are used; once converted to void*, the pointer can no
  // longer be adjusted.
  concentrateur->Cible = static_cast<IEvenementDeriveEssai*>(impl.get());
  TRef<IEvenementDeriveEssai> e =
      Interroger<IEvenementDeriveEssai>(concentrateur->GetInterfaceConcentree());
  ASSERT_TRUE(e);
  int32_t compteur = 0;
  e->Signaler("x", compteur);
  EXPECT_EQ(compteur, 1);
  EXPECT_TRUE(e->Accepter(2));
  // The inherited method arrives under slot 3 and the new one under slot 4, as in the table.
  EXPECT_EQ(concentrateur->Slots, (std::vector<int32_t>{3, 4}));
}

}  // namespace
}  // namespace calvane
