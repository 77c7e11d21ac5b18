/*
 * Answers which of the wanted conflicts hold for one participant of a council, by building a card
 * of that council and reading a single section of it. Both public questions end in
 * DiagnosticsDeRubrique, which builds the card, finds the participant's section, reads it at the
 * course's place and frees the card. For a resource that is not yet in the course, a temporary
 * link row is first written to the table, because the card takes its participants from the tables.
 * That row has to exist for as long as the card is built and taken apart.
 */
#include "services/conseils/UtilitaireMrv_DiagnostiquesConseils.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "services/conseils/UtilitaireMrv_GestionFicheConseil.h"

namespace calvane {

namespace {

// Null for council 0, for a council that cannot be read and for one without a course. Whether the
// course is placed is not tested here; DiagnosticsDeRubrique does that.
const TypeCours* CoursDeConseilLisible(TBaseXiMrv& ABase, uint32_t AConseil) {
  const TypeConseilDeClasse* conseil =
      AConseil == 0 ? nullptr : TableDeBase<TXiConseilDeClasse>(ABase).Article(AConseil, 0);
  if (!conseil || conseil->NumeroCours == 0) return nullptr;
  return TableDeBase<TXiCours>(ABase).Article(conseil->NumeroCours, 0);
}

// The wanted diagnostics of the section at the course's place, the card freed after.
TypeDiagnosticsConseil DiagnosticsDeRubrique(TBaseXiMrv& ABase, uint32_t AConseil,
                                             TypeGenreRubriqueConseil AGenre, uint32_t ANumero,
                                             TypeDiagnosticsConseil ADiagnostics) {
  const TypeCours* cours = CoursDeConseilLisible(ABase, AConseil);
  if (!cours || !EstEtatPlace(cours->Etat)) return {};
  // Only this place, the first of the course, is looked up in the section's diagnostics, which are
  // indexed by place in the session.
  const uint32_t place = cours->Place;
  const TGestionFicheConseil gestion(ABase);
  TypeFicheConseil fiche;
  gestion.ConstruireFicheConseil(fiche, AConseil);
  TypeDiagnosticsConseil reponse;
  const int32_t rubrique = TGestionFicheConseil::ChercherRubrique(fiche, AGenre, ANumero);
  // No section means that the participant is not in the council, and the answer stays empty.
  if (rubrique >= 0) {
    const TypeRubriqueConseil& trouvee = fiche.ListeRubriques[static_cast<size_t>(rubrique)];
    // The diagnostics have one entry per place of the session once the section is loaded, so the
    // size test covers a section never loaded and a place beyond the session. The product keeps
    // what is both wanted and present: asking for DConseil and DCoursGenant where DConseil and
    // DIndisponible hold gives DConseil.
    if (place < trouvee.DiagnosticRubrique.size())
      reponse = ADiagnostics * trouvee.DiagnosticRubrique[place];
  }
  // No recalculation is asked for, since the card is freed on the next step.
  gestion.EnleverConseil(fiche, AConseil, false);
  TGestionFicheConseil::LibererFiche(fiche);
  return reponse;
}

}  // namespace

uint32_t CreerRelationCoursRessourceTemporaire(TBaseXiMrv& ABase, uint32_t ACours,
                                               uint32_t ARessource, const TypeDomaine& ADomaine,
                                               TypeGenreRessource AGenre) {
  // The default row supplies the fields not set here. The obligatory flag is one of them, so a
  // caller that needs it sets it afterwards with the returned number.
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  TypeRelationCoursRessource relation = relations.NouvelArticle();
  relation.NumeroCours = ACours;
  relation.NumeroRessource = ARessource;
  relation.GenreRessource = AGenre;
  relation.DomaineRelation = ADomaine;
  return relations.Creer(relation);
}

TypeDiagnosticsConseil DiagnostiquerConvoqueConseil(TBaseXiMrv& ABase,
                                                    TypeGenreConvocationConseil AGenre,
                                                    uint32_t APersonne,
                                                    TypeDiagnosticsConseil ADiagnostics,
                                                    uint32_t AConseil) {
  // The kind of convocation is turned into the kind of section by the same function that the card
  // uses when it files convocations, so the search looks where the card put the person.
  return DiagnosticsDeRubrique(ABase, AConseil, GenreRubriqueDeConvocation(AGenre), APersonne,
                               ADiagnostics);
}

TypeDiagnosticsConseil DiagnostiquerRessourceConseil(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                                     uint32_t ARessource,
                                                     TypeDiagnosticsConseil ADiagnostics,
                                                     uint32_t AConseil, bool AObligatoire) {
  const TypeCours* cours = CoursDeConseilLisible(ABase, AConseil);
  if (!cours) return {};
  const uint32_t numeroCours = TableDeBase<TXiConseilDeClasse>(ABase).CoursDeConseil(AConseil);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  uint32_t temporaire = 0;
  // A row is added only when the course has no link to this resource yet. With a link present,
  // temporaire stays 0 and nothing is written or removed.
  if (relations.RelationDeCoursEtRessource(numeroCours, AGenre, ARessource) == 0) {
    temporaire = CreerRelationCoursRessourceTemporaire(ABase, numeroCours, ARessource,
                                                       TypeDomaine::Plein(), AGenre);
    TypeRelationCoursRessource relation = relations.Donnees(temporaire);
    relation.RessourceObligatoire = AObligatoire;
    relations.Modifier(temporaire, relation);
  }
  struct TRetrait {
    TXiRelationCoursRessource& Relations;
    uint32_t Ligne;
    ~TRetrait() {
      try {
        if (Ligne != 0 && Relations.ArticleExiste(Ligne)) Relations.Supprimer(Ligne);
      } catch (...) {
        // A destructor raises nothing; the row is left to the enclosing transaction's undo.
      }
    }
  } retrait{relations, temporaire};
  // ParcourirParticipants decides between the head teacher's section and the ordinary teacher's
  // with this same test. Both must agree, or the section would be sought under the wrong kind and
  // the answer would come back empty.
  auto* requetes = ABase.Requetes<TRequetesConseils>();
  const bool principal = AGenre == Professeur && requetes &&
                         requetes->EstProfesseurPrincipalDeConseil(ARessource, AConseil);
  return DiagnosticsDeRubrique(ABase, AConseil, GenreRubriqueDeRessource(AGenre, principal),
                               ARessource, ADiagnostics);
}

}  // namespace calvane
