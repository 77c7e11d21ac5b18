/*
 * Declares the availability interface around one method list, which the .cpp reuses for the
 * implementation. Some methods reach a row by its own number, to change its places or weeks or to
 * delete it. Others take the kind and number of an article with an interval and a week set, and so
 * work on whatever rows that article has there. The rest act more widely: standard values, the
 * copy from one article to another, and the changes of the school year, its periods or its
 * frequency week sets.
 */
#pragma once

// The service of the availability rows of teachers, classes, rooms and courses: intervals of
// places of the week on a week set, of one kind each, merged and split as they are added and
// removed. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

using TTypeDisponibiliteDynArray = std::vector<TypeDisponibilite>;

// AjouterArticleNumero and EnleverArticleNumero answer no row number: one call may merge several
// rows or split one, as when the middle of an interval is removed and two pieces remain, so row
// numbers read before the call should be read again. ModifierPlacesTableau gives the same start
// and end to all the rows listed. The year and frequency updates take the former last week or week
// sets as arguments, so a caller must keep these before overwriting them. ADecalage is signed and
// carries its direction, while AOffset is unsigned and needs AOnDeplaceVersLaDroite beside it.
#define CALVANE_METHODES_IServiceDisponibilite(M)                                                  \
  M(void, CreerSurModele, (TypeDisponibilite&, ADisponibilite), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, Creer, (TypeGenreArticleDispo, AGenreArticle), (uint32_t, ANumeroArticle),               \
    (TypeGenreDisponibilite, AGenreDisponibilite), (uint32_t, APlaceDebut), (uint32_t, APlaceFin), \
    (const TypeDomaine&, ADomaineDisponibilite), (TSortie<uint32_t>, ANumeroCree))                 \
  M(void, ModifierPlaces, (uint32_t, ANumeroDisponibilite), (uint32_t, APlaceDebut),               \
    (uint32_t, APlaceFin))                                                                         \
  M(TRef<IResultat>, ModifierPlacesTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauDisponibilites), (uint32_t, APlaceDebut),               \
    (uint32_t, APlaceFin), (TypeOptionOperationTableau, AOption))                                  \
  M(void, ModifierDomaine, (uint32_t, ANumeroDisponibilite), (const TypeDomaine&, ADomaine))       \
  M(TRef<IResultat>, CopierArticle, (TypeGenreArticleDispo, AGenreArticle),                        \
    (uint32_t, ANumeroArticleSrc), (uint32_t, ANumeroArticleDest),                                 \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, AffecterStandardsATousLesArticles, (TypeGenreArticleDispo, AGenreArticle))               \
  M(void, AffecterValeursStandards, (TypeGenreArticleDispo, AGenre),                               \
    (const TTypeDisponibiliteDynArray&, ATableauArticles))                                         \
  M(void, EnleverArticleNumero, (TypeGenreArticleDispo, AGenreArticle),                            \
    (uint32_t, ANumeroArticle), (TypeGenreDisponibilite, AGenreDispo), (uint32_t, ADebut),         \
    (uint32_t, AFin), (const TypeDomaine&, ADomaine))                                              \
  M(void, AjouterArticleNumero, (TypeGenreArticleDispo, AGenreArticle),                            \
    (uint32_t, ANumeroArticle), (TypeGenreDisponibilite, AGenreDispo), (uint32_t, ADebut),         \
    (uint32_t, AFin), (const TypeDomaine&, ADomaine))                                              \
  M(void, MAJDisposRessourcesSurChangementAnneeScolaire, (bool, AConserverPeriodes),               \
    (const TypeDomaine&, ADomaineReference1), (const TypeDomaine&, ADomaineReference2),            \
    (int32_t, ADerniereSemaine), (int32_t, AAncienneDerniereSemaine),                              \
    (const TypeDomainesFrequences&, ADomaineFrequences))                                           \
  M(void, MAJDisposRessourcesSurModifAnneeScolaireEnCours, (int32_t, ADecalage),                   \
    (const TypeDomaine&, ANouvellesSemainesFeriees),                                               \
    (const TypeDomainesFrequences&, AAncienDomainesFrequences))                                    \
  M(void, MAJDomainesDisposRessourcesSurModificationPeriode, (uint32_t, ANumeroCalendrier),        \
    (bool, AOnDeplaceVersLaDroite), (uint32_t, ASemainedepart), (uint32_t, AOffset))               \
  M(void, MettreAJourIndisponibilitesSurChangementDomainesFrequences,                              \
    (const TypeDomainesFrequences&, AAncienDomainesFrequences),                                    \
    (const TypeDomainesFrequences&, ANouveauDomainesFrequences))                                   \
  M(void, Supprimer, (uint32_t, ANumeroDisponibilite))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDisponibilites),     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerAvantSuppressionPeriode, (uint32_t, ANumeroCalendrier))              \
  M(void, AjouterArticleNumeroSaufSurCours, (TypeGenreArticleDispo, AGenreArticle),                \
    (uint32_t, ANumeroArticle), (TypeGenreDisponibilite, AGenreDispo), (uint32_t, ADebut),         \
    (uint32_t, AFin), (const TypeDomaine&, ADomaine), (bool, ASelonZavActualisee))
// The macro receives the list by name and expands it itself. The types in the list hold no bare
// comma; a type with one, such as a template with two parameters, would need an alias first,
// because the preprocessor would split its pair into three parts. A // comment must not go inside
// the list either: the backslash would join the next line to it and the entries below would
// vanish.
CALVANE_INTERFACE_INVOCABLE(IServiceDisponibilite, ::calvane::IInterface,
                            "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}",
                            CALVANE_METHODES_IServiceDisponibilite);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDisponibilite();

}  // namespace calvane
