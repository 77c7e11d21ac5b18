/*
 * Checks two small lookup layers: the functions of TTypeGenreEspace that list, classify and
 * convert the spaces, and the day table indexed by month. The space tests are driven by tables, so
 * a new space or user kind is covered by adding a row with its expected results. The month test
 * builds one table step by step, and the order of its writes and of the copy it compares with
 * matters.
 */
#include <gtest/gtest.h>

#include "schooldata/statistiques/TableauFixeDeDomaineJour.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"

namespace calvane {
namespace {

TEST(TypeGenreEspaceInternet, ListeDesEspacesSelonLesOptions) {
  struct Cas {
    bool Mobile;
    bool Commun;
    TypeListeEspaces Attendu;
  };
  // The list is a bit mask. With no option it is 0x203E, bits 1 to 5 and 13; Mobile adds bits 6 to
  // 8 (0x01C0) and Commun adds bit 0. The last row shows that the options add up independently:
  // 0x203E + 0x01C0 + 1 = 0x21FF.
  const Cas cas[] = {{false, false, 0x203E},
                     {true, false, 0x203E | 0x01C0},
                     {false, true, 0x203F},
                     {true, true, 0x21FF}};
  for (const Cas& c : cas) {
    const TypeListeEspaces liste = TTypeGenreEspace::GetListeEspaces(c.Mobile, c.Commun);
    EXPECT_EQ(liste, c.Attendu) << c.Mobile << c.Commun;
    // The common mobile part and the retired values are never listed.
    EXPECT_EQ(liste & 0x1E00, 0) << c.Mobile << c.Commun;
  }
}

TEST(TypeGenreEspaceInternet, ClassementDeChaqueEspace) {
  struct Cas {
    TypeGenreEspace Espace;
    bool Mobile;
    TypeGenreEspace VersMobile;
    TypeGenreEspace VersBureau;
    TypeGenreInternetPublic Public;
    const char* Nom;
  };
  // Three desktop spaces have a mobile twin: Professeur, Parent and Eleve. The others convert to
  // themselves in both directions, and so does Mobile_Commun, which does not count as mobile
  // despite its name. The mobile rows expect InternetPublic_Parent whatever their twin's public
  // is: Mobile_Eleve gives Parent where Espace_Eleve gives Eleve. Code that needs the real public
  // must therefore convert to the desktop space first.
  const Cas cas[] = {
      {Espace_Commun, false, Espace_Commun, Espace_Commun, InternetPublic_Parent, "Espace_Commun"},
      {Espace_Professeur, false, Mobile_Professeur, Espace_Professeur, InternetPublic_Professeur,
       "Espace_Professeur"},
      {Espace_Parent, false, Mobile_Parent, Espace_Parent, InternetPublic_Parent, "Espace_Parent"},
      {Espace_Eleve, false, Mobile_Eleve, Espace_Eleve, InternetPublic_Eleve, "Espace_Eleve"},
      {Espace_Entreprise, false, Espace_Entreprise, Espace_Entreprise, InternetPublic_MaitreDeStage,
       "Espace_Entreprise"},
      {Espace_Academie, false, Espace_Academie, Espace_Academie, InternetPublic_Inspecteur,
       "Espace_Academie"},
      {Mobile_Eleve, true, Mobile_Eleve, Espace_Eleve, InternetPublic_Parent, "Mobile_Eleve"},
      {Mobile_Parent, true, Mobile_Parent, Espace_Parent, InternetPublic_Parent, "Mobile_Parent"},
      {Mobile_Professeur, true, Mobile_Professeur, Espace_Professeur, InternetPublic_Parent,
       "Mobile_Professeur"},
      {Mobile_Commun, false, Mobile_Commun, Mobile_Commun, InternetPublic_Parent, "Mobile_Commun"},
      {Administration_ServeurHttp_Inutilise, false, Administration_ServeurHttp_Inutilise,
       Administration_ServeurHttp_Inutilise, InternetPublic_Parent,
       "Administration_ServeurHttp_Inutilise"},
      {Espace_Etablissement, false, Espace_Etablissement, Espace_Etablissement,
       InternetPublic_Personnel, "Espace_Etablissement"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(TTypeGenreEspace::EstUnEspaceMobile(c.Espace), c.Mobile);
    EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(c.Espace), c.VersMobile);
    EXPECT_EQ(TTypeGenreEspace::EspaceMobileToEspace(c.Espace), c.VersBureau);
    EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(c.Espace), c.Public);
    EXPECT_EQ(TTypeGenreEspace::ToStr(c.Espace), c.Nom);
    // Espace_Academie is the one row for which this must be true.
    EXPECT_EQ(TTypeGenreEspace::EstUnEspaceVS(c.Espace), c.Espace == Espace_Academie);
    // A mobile space goes to its desktop space and back.
    if (c.Mobile) {
      EXPECT_EQ(
          TTypeGenreEspace::EspaceToEspaceMobile(TTypeGenreEspace::EspaceMobileToEspace(c.Espace)),
          c.Espace);
    }
  }
}

TEST(TypeGenreEspaceInternet, EspaceDeChaqueGenreDUtilisateur) {
  // The kinds are kept as raw bytes so that the table can also hold plain numbers such as 7 and
  // 255. Both must fall back to Espace_Commun, as UI_Aucun does.
  const std::pair<uint8_t, TypeGenreEspace> cas[] = {{UI_Aucun, Espace_Commun},
                                                     {UI_Professeur, Espace_Professeur},
                                                     {UI_Responsable, Espace_Parent},
                                                     {UI_Eleve, Espace_Eleve},
                                                     {UI_MaitreDeStage, Espace_Entreprise},
                                                     {UI_Inspecteur, Espace_Academie},
                                                     {UI_Personnel, Espace_Etablissement},
                                                     {7, Espace_Commun},
                                                     {255, Espace_Commun}};
  // The kind is widened to int for the failure message, because a uint8_t would be streamed as a
  // character.
  for (const auto& [genre, espace] : cas)
    EXPECT_EQ(
        TTypeGenreEspace::UtilisateurInternetToEspace(static_cast<TypeUtilisateurInternet>(genre)),
        espace)
        << int{genre};
}

TEST(TableauFixeDeDomaineJour, IndicesHorsDesDouzeMoisSansEffet) {
  TypeTableauFixeDeDomaineJour tableau;
  TypeDomaineJours jours;
  jours.Inclure(1).Inclure(31);
  tableau.SetValeur(0, jours);
  tableau.SetValeur(11, TypeDomaineJours{}.Inclure(15));
  // The copy is taken after the two valid writes and before the two refused ones, so that any
  // month changed by index 12 or -1 shows up as a difference. Day 2 appears in neither valid
  // write, which makes a misplaced write visible.
  const TypeTableauFixeDeDomaineJour avant = tableau;
  tableau.SetValeur(12, TypeDomaineJours{}.Inclure(2));
  tableau.SetValeur(-1, TypeDomaineJours{}.Inclure(2));
  for (int32_t mois = 0; mois < 12; ++mois)
    EXPECT_EQ(tableau.GetValeur(mois), avant.GetValeur(mois)) << mois;
  // Comparing with the copy alone would still pass if the valid writes had been lost, so the
  // contents are also checked directly. Month 5, never written, reads as empty, and so do the
  // indices outside 0 to 11.
  EXPECT_EQ(tableau.GetValeur(0), jours);
  EXPECT_TRUE(tableau.GetValeur(11).Contient(15));
  EXPECT_TRUE(tableau.GetValeur(5).Vide());
  EXPECT_TRUE(tableau.GetValeur(12).Vide());
  EXPECT_TRUE(tableau.GetValeur(-1).Vide());
}

}  // namespace
}  // namespace calvane
