/*
 * Checks that ChampsPublicsHerites<T> yields the public data members of a described struct and its
 * bases, base fields first and hidden ones left out. Small struct hierarchies each pose one
 * inheritance or hiding case. A table test compares the resulting list with hand-written names and
 * with Boost.Describe's own inherited listing, and a second test writes through the listed member
 * pointers to see which storage they reach.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/serialisation/ChampsPublicsHerites.h"

namespace calvane {
namespace {

struct HeriteRacine {
  int x;
  int y;
};
BOOST_DESCRIBE_STRUCT(HeriteRacine, (), (x, y))

struct HeriteMilieu : HeriteRacine {
  int z;
};
BOOST_DESCRIBE_STRUCT(HeriteMilieu, (HeriteRacine), (z))

struct HeriteFeuille : HeriteMilieu {
  int w;
};
BOOST_DESCRIBE_STRUCT(HeriteFeuille, (HeriteMilieu), (w))

// y named again in the middle of the chain, x at its end.
struct HeriteMasqueMilieu : HeriteRacine {
  double y;
};
BOOST_DESCRIBE_STRUCT(HeriteMasqueMilieu, (HeriteRacine), (y))

struct HeriteMasqueFeuille : HeriteMasqueMilieu {
  // Hides the int x of HeriteRacine two levels up, while the root's y is already hidden by the
  // double in the middle. Base fields come first, so the expected list is y, x, w: the middle's y,
  // then this x and w.
  long x;
  int w;
};
BOOST_DESCRIBE_STRUCT(HeriteMasqueFeuille, (HeriteMasqueMilieu), (x, w))

// A member function hides a base's field of its name.
struct HeriteMasqueFonction : HeriteRacine {
  int x() const { return 0; }
  int v;
};
// The function x has to be described too, because hiding is worked out from described names. It is
// not a data member, so only y and v remain.
BOOST_DESCRIBE_STRUCT(HeriteMasqueFonction, (HeriteRacine), (x, v))

// So does a private field, which is not listed itself.
struct HeriteValeurs {
  int FValeur;
  int Total;
};
BOOST_DESCRIBE_STRUCT(HeriteValeurs, (), (FValeur, Total))

class HeriteMasquePrive : public HeriteValeurs {
 public:
  int h;

 private:
  int FValeur = 0;
  // Sits inside the class so that it can form a pointer to the private FValeur. The four lists are
  // bases, public, protected and private members.
  BOOST_DESCRIBE_CLASS(HeriteMasquePrive, (HeriteValeurs), (h), (), (FValeur))
};

// The fields of a base that is not public are not public.
struct HeriteBaseProtegee : protected HeriteRacine {
  int e;
};
BOOST_DESCRIBE_STRUCT(HeriteBaseProtegee, (HeriteRacine), (e))

struct HeriteAutreRacine {
  int g;
};
BOOST_DESCRIBE_STRUCT(HeriteAutreRacine, (), (g))

struct HeriteDeuxBases : HeriteMilieu, HeriteAutreRacine {
  int f;
};
// Bases are walked in the order given here, each with its own chain first: x, y, z, then g, then
// f.
BOOST_DESCRIBE_STRUCT(HeriteDeuxBases, (HeriteMilieu, HeriteAutreRacine), (f))

struct HeriteSansChamp : HeriteRacine {};
BOOST_DESCRIBE_STRUCT(HeriteSansChamp, (HeriteRacine), ())

template <class Liste>
std::vector<std::string> NomsHerites() {
  std::vector<std::string> noms;
  boost::mp11::mp_for_each<Liste>([&](auto AChamp) { noms.push_back(AChamp.name); });
  return noms;
}

// Whether both lists name the same members, in the same order.
template <class Nos, class DeBoost>
bool MemesMembres() {
  // Sizes are settled at compile time because indexing the shorter list past its end would not
  // compile.
  if constexpr (boost::mp11::mp_size<Nos>::value != boost::mp11::mp_size<DeBoost>::value) {
    return false;
  } else {
    bool memes = true;
    boost::mp11::mp_for_each<boost::mp11::mp_iota<boost::mp11::mp_size<Nos>>>([&](auto AIndice) {
      using Notre = boost::mp11::mp_at_c<Nos, AIndice>;
      using SonDescripteur = boost::mp11::mp_at_c<DeBoost, AIndice>;
      // Pointers of unrelated types, such as int and double members, cannot be compared with ==,
      // so a type mismatch must be decided before that expression is instantiated.
      if constexpr (std::is_same_v<decltype(Notre::pointer), decltype(SonDescripteur::pointer)>)
        memes = memes && Notre::pointer == SonDescripteur::pointer;
      else
        memes = false;
    });
    return memes;
  }
}

struct CasChampsHerites {
  const char* Record;
  std::vector<std::string> (*Noms)();
  bool (*CommeBoost)();
  std::vector<std::string> Attendus;
};

// Turns T into plain function pointers, which lets cases for different structs share one array.
template <class T>
CasChampsHerites Cas(const char* ARecord, std::vector<std::string> AAttendus) {
  using DeBoost = boost::describe::describe_members<T, boost::describe::mod_public |
                                                           boost::describe::mod_inherited>;
  return {ARecord, &NomsHerites<ChampsPublicsHerites<T>>,
          &MemesMembres<ChampsPublicsHerites<T>, DeBoost>, std::move(AAttendus)};
}

TEST(ChampsPublicsHerites, ListsTheFieldsBoostDescribeListsWithTheirBasesAndHiding) {
  const CasChampsHerites cas[] = {
      Cas<HeriteRacine>("racine", {"x", "y"}),
      Cas<HeriteFeuille>("chaîne", {"x", "y", "z", "w"}),
      Cas<HeriteMasqueMilieu>("masqué au milieu", {"x", "y"}),
      Cas<HeriteMasqueFeuille>("masqués à deux niveaux", {"y", "x", "w"}),
      Cas<HeriteMasqueFonction>("masqué par une fonction", {"y", "v"}),
      Cas<HeriteMasquePrive>("masqué par un champ privé", {"Total", "h"}),
      Cas<HeriteBaseProtegee>("base protégée", {"e"}),
      Cas<HeriteDeuxBases>("deux bases", {"x", "y", "z", "g", "f"}),
      Cas<HeriteSansChamp>("sans champ propre", {"x", "y"}),
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Record);
    EXPECT_EQ(c.Noms(), c.Attendus);
    EXPECT_TRUE(c.CommeBoost());
  }
}

TEST(ChampsPublicsHerites, AHiddenFieldIsReachedThroughTheClassThatNamesItAgain) {
  using Champs = ChampsPublicsHerites<HeriteMasqueFeuille>;
  static_assert(
      std::is_same_v<std::remove_const_t<decltype(boost::mp11::mp_at_c<Champs, 0>::pointer)>,
                     double HeriteMasqueMilieu::*>);
  // Value-initialisation zeroes the hidden fields as well, which the checks for 0 below depend on.
  HeriteMasqueFeuille record{};
  record.*boost::mp11::mp_at_c<Champs, 0>::pointer = 2.5;
  record.*boost::mp11::mp_at_c<Champs, 1>::pointer = 7;
  EXPECT_EQ(record.HeriteMasqueMilieu::y, 2.5);
  EXPECT_EQ(record.HeriteRacine::y, 0);
  EXPECT_EQ(record.x, 7);
  EXPECT_EQ(record.HeriteRacine::x, 0);
}

}  // namespace
}  // namespace calvane
