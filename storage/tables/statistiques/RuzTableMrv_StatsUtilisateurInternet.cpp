/*
 * Converts the connection statistics of web users between stored and in-memory rows. Which table a
 * user belongs to depends on the space, so both directions first ask ClasseUtilisateurDEspace for
 * a class name, then convert the user's reference through the table of that name.
 */
#include "storage/tables/statistiques/RuzTableMrv_StatsUtilisateurInternet.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "http/espaces/Type_GenreEspace.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// The names are keys for TableParNomClasse and must match the table classes exactly. They are
// views on literals, so they stay valid after the return.
std::string_view ClasseUtilisateurDEspace(uint8_t AEspace) {
  switch (AEspace) {
    case Espace_Professeur:
      return "TXiProfesseur";
    case Espace_Parent:
      return "TXiResponsable";
    case Espace_Eleve:
      return "TXiEleve";
    case Espace_Entreprise:
      return "TXiMaitreDeStage";
    case Espace_Academie:
      return "TXiInspecteurPedagogique";
    case Espace_Etablissement:
      return "TXiPersonnel";
    default:
      // Callers test for this empty name before searching for a table.
      return {};
  }
}

void TRuzStatsUtilisateurInternet::RuzVersArticle(const TypeRuzStatsUtilisateurInternet& ARuz,
                                                  TypeStatsUtilisateurInternet& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Espace = ARuz.Espace;
  const std::string_view classe = ClasseUtilisateurDEspace(ARuz.Espace);
  // Without a class there is no lookup and the user number is 0; with one, the user is a required
  // reference.
  AArticle.NumeroUtilisateur = classe.empty()
                                   ? 0
                                   : IdentVersNumero(RuzBaseMrv().TableParNomClasse(classe),
                                                     ARuz.IdentUtilisateur, true, AErreur);
  AArticle.RangUtilisateur = ARuz.RangUtilisateur;
  // The year's array is copied whole, with no conversion of the days.
  AArticle.Connexion.FValeurs = ARuz.Connexion;
}

void TRuzStatsUtilisateurInternet::ArticleVersRuz(const TypeStatsUtilisateurInternet& AArticle,
                                                  TypeRuzStatsUtilisateurInternet& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Espace = AArticle.Espace;
  const std::string_view classe = ClasseUtilisateurDEspace(AArticle.Espace & 0x7F);
  // For Espace_Parent, the number is turned into an ident through the table of TXiResponsable;
  // without a class the ident is 0.
  ARuz.IdentUtilisateur = classe.empty()
                              ? 0
                              : NumeroVersIdent(RuzBaseMrv().TableParNomClasse(classe),
                                                AArticle.NumeroUtilisateur, true, AErreur);
  ARuz.RangUtilisateur = AArticle.RangUtilisateur;
  ARuz.Connexion = AArticle.Connexion.FValeurs;
}

}  // namespace calvane
