/*
 * Attaches files to pupils and links them to school-life events. A document row points to a stored
 * file, and link rows tie it to events by kind and number. The CreerPJ operations funnel into
 * CreerPJ, which makes the file and document, then calls AjouterRelation; that makes a default
 * event when the one named does not exist. Deletions converge on Supprimer, which removes links,
 * row and file together, and the two MAJSurSuppression methods call it when a document loses its
 * last relevant link. DeclarerProxies describes the operations from one table of names.
 */
#include "services/viescolaire/ImplServiceMrv_DocJointEleve.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/ClasseTableEvenementVS.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceMemoEleve.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

TXiDocJointEleve& Documents(const TServiceBase& AService) {
  return TableDeBase<TXiDocJointEleve>(AService.Base());
}

TXiRelationDocJointEleveEvenementVS& Liens(const TServiceBase& AService) {
  return TableDeBase<TXiRelationDocJointEleveEvenementVS>(AService.Base());
}

// The length is passed explicitly, so zero bytes inside the content do not cut it short.
std::string OctetsEnTexte(const std::vector<uint8_t>& AOctets) {
  return {reinterpret_cast<const char*>(AOctets.data()), AOctets.size()};
}

// Whether the number is a live row of the table the event's kind designates.
bool EvenementVivant(TBaseXi& ABase, TypeGenreEvenementVS AGenre, uint32_t ANumero) {
  // 0 names no event, so AjouterRelation will make one.
  if (ANumero == 0) return false;
  // A kind without a class, a class without a table in this base and a number not in the table all
  // give false; the caller treats the three alike.
  const TClasse* classe = ClasseTableEvenementVS(AGenre);
  TXiClientServeur_* table = classe ? ABase.GetTableFromType(*classe) : nullptr;
  return table && table->ArticleExiste(ANumero);
}

// The live row that comes first by AClef; 0 for an empty table.
template <class X, class F>
uint32_t PremierSelon(const X& ATable, F&& AClef) {
  // 0 doubles as "none yet", which relies on no live row being numbered 0. The comparison is
  // strict, so the first row met wins a tie. With rows 4, 7 and 9 labelled "Retard", "Absence" and
  // "Bavardage", premier goes from 4 to 7 and stays there.
  uint32_t premier = 0;
  for (const uint32_t numero : ATable)
    if (premier == 0 || AClef(numero) < AClef(premier)) premier = numero;
  return premier;
}

}  // namespace

// Stores the content as an external file, then creates the document row that points to it. It
// opens no transaction itself; CreerPJ calls it inside its own.
void TServiceDocJointEleve::CreerPieceJointe(const std::string& AAdressePhysique,
                                             const std::string& ALibellePublie,
                                             const std::vector<uint8_t>& AStream,
                                             uint32_t ANumeroEleve,
                                             TypeGenreProprietaireDocJointEleve AGenreProprietaire,
                                             uint32_t ANumeroProprietaire, TDateTime ADateCreation,
                                             uint32_t& ANumeroCree) {
  TypeDocJointEleve document = Documents(*this).NouvelArticle();
  // The stored name is the pupil's directory directly followed by the label, with no separator
  // added here. ModifierLibellePublie builds it the same way, and the two must stay in step.
  const std::string nom = Documents(*this).RepertoireEleve(ANumeroEleve) + ALibellePublie;
  uint32_t fichier = 0;
  // The file comes before the document because its number goes into the document's link.
  ServiceDe<IServiceFichierExterne>(*this)->CreerFichier(nom, kGenreFichier, OctetsEnTexte(AStream),
                                                         fichier);
  document.LienExterne.NatureDocument = DJ_Fichier;
  document.LienExterne.LibellePublie = ALibellePublie;
  // The physical address is only recorded; the bytes stored come from AStream.
  document.LienExterne.AdressePhysique = AAdressePhysique;
  document.LienExterne.NumeroFichierExterne = fichier;
  document.NumeroEleve = ANumeroEleve;
  document.GenreProprietaire = AGenreProprietaire;
  document.NumeroProprietaire = ANumeroProprietaire;
  document.DateCreation = ADateCreation;
  ANumeroCree = Documents(*this).Creer(document);
}

// Replaces a document's content and physical address; its published label and the name of its
// stored file stay as they are.
void TServiceDocJointEleve::Modifier(uint32_t ANumeroDocJointEleve,
                                     const std::string& AAdressePhysique,
                                     const std::vector<uint8_t>& AStream) {
  TypeDocJointEleve document;
  // The row is read whole because it is written back whole: the fields not touched below must hold
  // their current values.
  Documents(*this).LireArticle(ANumeroDocJointEleve, document);
  // Content and address change in one transaction, so new bytes are not kept beside the old
  // address if the row cannot be written.
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceFichierExterne>(*this)->ModifierFichier(
        document.LienExterne.NumeroFichierExterne, OctetsEnTexte(AStream), false);
    document.LienExterne.AdressePhysique = AAdressePhysique;
    Documents(*this).Modifier(ANumeroDocJointEleve, document);
    return {};
  });
}

void TServiceDocJointEleve::ModifierLibellePublie(uint32_t ANumeroDocJointEleve,
                                                  const std::string& ALibellePublie) {
  // Checked before anything is read or changed, so a refusal leaves both the row and the file name
  // as they were.
  VerifierArticleModifiable(*this, Documents(*this), ANumeroDocJointEleve);
  TypeDocJointEleve document;
  Documents(*this).LireArticle(ANumeroDocJointEleve, document);
  document.LienExterne.LibellePublie = ALibellePublie;
  Documents(*this).Modifier(ANumeroDocJointEleve, document);
  // The label is part of the stored file's name, so the file has to be renamed along with the row.
  // The directory comes from the document's own pupil.
  ServiceDe<IServiceFichierExterne>(*this)->ModifierNomFichier(
      document.LienExterne.NumeroFichierExterne,
      Documents(*this).RepertoireEleve(document.NumeroEleve) + ALibellePublie, true);
}

// To be called when an event is deleted: drops its links, and with them the documents nothing else
// refers to.
void TServiceDocJointEleve::MAJSurSuppressionEvenementVS(TypeGenreEvenementVS AGenreEvenementVS,
                                                         uint32_t ANumeroEvenementVS) {
  for (const uint32_t lien :
       Liens(*this).RelationsDEvenement(AGenreEvenementVS, ANumeroEvenementVS)) {
    // Skips a link deleted since the list was made, as its data is about to be read.
    if (!Liens(*this).ArticleExiste(lien)) continue;
    const uint32_t document = Liens(*this).Donnees(lien).NumeroDocJointEleve;
    // Links of every kind count here. Take document 5 linked to events 8 and 9: deleting event 8
    // finds two links and removes only its own; deleting event 9 then finds one, and the document
    // goes with its file. Supprimer removes the last link itself, so it is not deleted separately.
    if (Liens(*this).RelationsDeDocument(document).size() == 1)
      Supprimer(document);
    else
      Liens(*this).Supprimer(lien);
  }
}

void TServiceDocJointEleve::MAJSurSuppressionRelationDocJointEvenementVS(
    uint32_t ANumeroRelationDocJointEleveEvenementVS) {
  // A link already gone is not an error: the call simply does nothing.
  if (!Liens(*this).ArticleExiste(ANumeroRelationDocJointEleveEvenementVS)) return;
  // Copied by value, since the document's number and the kind are still needed once the row is
  // deleted.
  const TypeRelationDocJointEleveEvenementVS lien =
      Liens(*this).Donnees(ANumeroRelationDocJointEleveEvenementVS);
  // The link goes before the count below, which would otherwise find it and keep the document
  // every time. Take a document linked to one punishment and one sanction: removing the punishment
  // link leaves no link of that kind, so the document is deleted, and Supprimer takes the sanction
  // link with it. MAJSurSuppressionEvenementVS, which counts all kinds, would have kept it.
  Liens(*this).Supprimer(ANumeroRelationDocJointEleveEvenementVS);
  // Only the links of the same kind of event keep the document.
  if (Liens(*this)
          .RelationsDeDocumentEtGenre(lien.NumeroDocJointEleve, lien.GenreEvenementVS)
          .empty())
    Supprimer(lien.NumeroDocJointEleve);
}

// The one place where a document is deleted; the batch and both MAJSurSuppression methods come
// through here. An unknown number is ignored, whereas Modifier starts by reading the row.
void TServiceDocJointEleve::Supprimer(uint32_t ANumeroDocJointEleve) {
  if (!Documents(*this).ArticleExiste(ANumeroDocJointEleve)) return;
  // A copy, because the file's number is read after the row has been deleted.
  const TypeDocJointEleve document = Documents(*this).Donnees(ANumeroDocJointEleve);
  // Links first, then the document, then its file, so that at no step does a remaining row point
  // to something already removed. The transaction holds the three together.
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t lien : Liens(*this).RelationsDeDocument(ANumeroDocJointEleve))
      Liens(*this).Supprimer(lien);
    Documents(*this).Supprimer(ANumeroDocJointEleve);
    // A file number of 0 means the document has no stored file to delete.
    if (document.LienExterne.NumeroFichierExterne != 0)
      ServiceDe<IServiceFichierExterne>(*this)->SupprimerFichier(
          document.LienExterne.NumeroFichierExterne, true);
    return {};
  });
}

TRef<IResultat> TServiceDocJointEleve::SupprimerTableau(const std::vector<uint32_t>& ATableau,
                                                        TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer so that links and files go too; deleting the rows directly
  // would leave both behind.
  return SupprimerTableauService(ATableau, AOption, Documents(*this),
                                 [&](uint32_t ADocument) { Supprimer(ADocument); });
}

// Makes the event a document is to be linked to when the caller named none that exists, and
// answers its number in ANumeroEvenement. Where a nature, a subject or a teacher is needed, the
// first row in a fixed order is taken, which makes the choice repeatable; an empty table gives 0,
// passed on to the service as it is. AStage is read for GEVS_SuiviStage only.
void TServiceDocJointEleve::CreerEvenementParDefaut(const TypeDocJointEleve& ADocument,
                                                    TypeGenreEvenementVS AGenre,
                                                    uint32_t& ANumeroEvenement, uint32_t AStage) {
  auto& objets = TableDeBase<TXiObjetDossier>(Base());
  switch (AGenre) {
    case GEVS_DossierVS: {
      TypeDossier dossier = TableDeBase<TXiDossier>(Base()).NouvelArticle();
      dossier.NumeroEleve = ADocument.NumeroEleve;
      dossier.DateDossier = ADocument.DateCreation;
      // Pairs compare by their first member, then by the second: category decides and the label
      // only separates subjects of the same category. A subject "Vol" in the lowest category comes
      // before "Absence" in the next one.
      dossier.NumeroObjetDossier = PremierSelon(objets, [&](uint32_t ANumero) {
        const TypeObjetDossier& objet = objets.Donnees(ANumero);
        return std::make_pair(objet.GenreCategorieDossier, objet.Libelle);
      });
      ServiceDe<IServiceDossier>(*this)->CreerSurModele(dossier, ANumeroEvenement);
      return;
    }
    case GEVS_Stage: {
      TypeStage stage = TableDeBase<TXiStage>(Base()).NouvelArticle();
      stage.NumeroEleve = ADocument.NumeroEleve;
      // Session, company and subject are set to 0 explicitly, so the default internship is tied to
      // the pupil alone.
      stage.NumeroSessionDeStage = 0;
      stage.NumeroEntreprise = 0;
      stage.NumeroSujetDeStage = 0;
      ServiceDe<IServiceStage>(*this)->CreerSurModele(stage, ANumeroEvenement);
      return;
    }
    case GEVS_SuiviStage: {
      // Only a subject of the internship category may head a follow-up.
      uint32_t objet = 0;
      // PremierSelon takes no filter, hence a loop of its own. It follows the same rule: smallest
      // label among the subjects kept, first met on a tie, 0 when none qualifies.
      for (const uint32_t numero : objets)
        if (objets.Donnees(numero).GenreCategorieDossier == CD_Stage &&
            (objet == 0 || objets.Donnees(numero).Libelle < objets.Donnees(objet).Libelle))
          objet = numero;
      // Unlike the other kinds, an absent subject is refused here instead of being passed on as 0.
      // The exception leaves before any follow-up is created.
      if (objet == 0) throw Exception("Aucun motif de dossier de stage pour créer le suivi");
      ServiceDe<IServiceSuiviStage>(*this)->Creer(AStage, objet, ADocument.DateCreation,
                                                  GIA_Administratif, 0, ANumeroEvenement);
      return;
    }
    case GEVS_Punition: {
      auto& natures = TableDeBase<TXiNaturePunition>(Base());
      auto& professeurs = TableDeBase<TXiProfesseur>(Base());
      TypePunition punition = TableDeBase<TXiPunition>(Base()).NouvelArticle();
      punition.NumeroEleve = ADocument.NumeroEleve;
      punition.DateDemande = ADocument.DateCreation;
      punition.NumeroNaturePunition =
          PremierSelon(natures, [&](uint32_t ANumero) { return natures.Donnees(ANumero).Libelle; });
      // The teacher is not put in the punishment record but passed to CreerSurModele separately.
      // Teachers are ordered by Nom, and Prenom separates those who share one.
      const uint32_t professeur = PremierSelon(professeurs, [&](uint32_t ANumero) {
        const auto& donnees = professeurs.Donnees(ANumero);
        return std::make_pair(donnees.Nom, donnees.Prenom);
      });
      ServiceDe<IServicePunition>(*this)->CreerSurModele(punition, false, professeur,
                                                         ANumeroEvenement);
      return;
    }
    case GEVS_Sanction: {
      auto& natures = TableDeBase<TXiNatureSanction>(Base());
      TypeSanction sanction = TableDeBase<TXiSanction>(Base()).NouvelArticle();
      sanction.NumeroEleve = ADocument.NumeroEleve;
      // Request, start and end all take the document's date, so the default sanction begins and
      // ends on the same date.
      sanction.DateDemande = ADocument.DateCreation;
      sanction.DateDebut = ADocument.DateCreation;
      sanction.DateFin = ADocument.DateCreation;
      sanction.NumeroNatureSanction =
          PremierSelon(natures, [&](uint32_t ANumero) { return natures.Donnees(ANumero).Libelle; });
      ServiceDe<IServiceSanction>(*this)->Creer(sanction, ANumeroEvenement);
      return;
    }
    case GEVS_Dispense: {
      auto& matieres = TableDeBase<TXiMatiere>(Base());
      // Subjects are ordered by their Code, where natures are ordered by Libelle.
      const uint32_t matiere =
          PremierSelon(matieres, [&](uint32_t ANumero) { return matieres.Donnees(ANumero).Code; });
      ServiceDe<IServiceDispense>(*this)->Creer(ADocument.NumeroEleve, matiere,
                                                ADocument.DateCreation, ADocument.DateCreation, "",
                                                ANumeroEvenement);
      return;
    }
    case GEVS_OrientationEleve: {
      // Its creation answers no number: the new row is the pupil's one that was not there.
      auto& orientations = TableDeBase<TXiOrientationEleve>(Base());
      // Must be taken before the creation and held as a separate vector, since it is what the
      // later list is compared with. If the pupil had orientations 3 and 6 and the list then reads
      // 3, 6 and 9, the number kept is 9.
      const std::vector<uint32_t> avant = orientations.OrientationsDEleve(ADocument.NumeroEleve);
      TypeOrientationEleve orientation = orientations.NouvelArticle();
      orientation.NumeroEleve = ADocument.NumeroEleve;
      ServiceDe<IServiceOrientationEleve>(*this)->CreerSurModele(orientation);
      for (const uint32_t numero : orientations.OrientationsDEleve(ADocument.NumeroEleve))
        if (std::find(avant.begin(), avant.end(), numero) == avant.end()) ANumeroEvenement = numero;
      return;
    }
    case GEVS_MemoEleve: {
      // A memo is dated from the current day, not from the document. The time of day is the
      // fractional part of the date, which floor drops: 100.75 becomes 100.
      const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
      ServiceDe<IServiceMemoEleve>(*this)->Creer(std::floor(maintenant), ADocument.NumeroEleve, "",
                                                 GIA_Administratif, 0, ANumeroEvenement);
      return;
    }
    case GEVS_AbsenceEleve:
    case GEVS_Retard:
      // Leaves the switch for the exception below. The other cases return, so only these two kinds
      // and values not listed get there.
      break;
  }
  // Absences and latenesses are never linked from here.
  throw EArgumentInvalide("Genre d'événement sans lien de document : " +
                          std::string(NomClasseTableEvenementVS(AGenre)));
}

// Links a document to an event of the given kind. ANumeroEvenement works both ways: a live number
// is used as it is, any other is replaced by that of the event made in its place. ANumeroCree
// receives the link's number.
void TServiceDocJointEleve::AjouterRelation(uint32_t ANumeroDocJointEleve,
                                            TypeGenreEvenementVS AGenre, uint32_t& ANumeroEvenement,
                                            uint32_t& ANumeroCree, uint32_t AStage) {
  // An unknown document creates neither event nor link, and both output numbers keep the values
  // they came in with.
  if (!Documents(*this).ArticleExiste(ANumeroDocJointEleve)) return;
  const TypeDocJointEleve document = Documents(*this).Donnees(ANumeroDocJointEleve);
  // The event has to exist before the link is filled, as the link stores its number. Called with 0
  // for GEVS_Punition, this makes a punishment, say 12; the link then names 12 and the caller
  // reads 12 back.
  if (!EvenementVivant(Base(), AGenre, ANumeroEvenement))
    CreerEvenementParDefaut(document, AGenre, ANumeroEvenement, AStage);
  TypeRelationDocJointEleveEvenementVS lien = Liens(*this).NouvelArticle();
  lien.NumeroDocJointEleve = ANumeroDocJointEleve;
  lien.GenreEvenementVS = AGenre;
  lien.NumeroEvenementVS = ANumeroEvenement;
  ANumeroCree = Liens(*this).Creer(lien);
}

// Common body of the CreerPJ operations for the different kinds. Here ANumeroCree is the
// document's number, not the link's as in AjouterRelation.
void TServiceDocJointEleve::CreerPJ(const std::string& AAdressePhysique,
                                    const std::string& ALibellePublie,
                                    const std::vector<uint8_t>& AStream, uint32_t ANumeroEleve,
                                    TypeGenreProprietaireDocJointEleve AGenreProprietaire,
                                    uint32_t ANumeroProprietaire, TypeGenreEvenementVS AGenre,
                                    uint32_t& ANumeroEvenement, TDateTime ADateCreation,
                                    uint32_t& ANumeroCree, uint32_t AStage) {
  // One transaction spans file, document, default event and link, so a failure while making the
  // event does not leave a document attached to nothing.
  EnTransaction([&]() -> TRef<IResultat> {
    CreerPieceJointe(AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
                     ANumeroProprietaire, ADateCreation, ANumeroCree);
    // Receives the link's number, which AjouterRelation must return but these operations do not
    // report.
    uint32_t lien = 0;
    AjouterRelation(ANumeroCree, AGenre, ANumeroEvenement, lien, AStage);
    return {};
  });
}

// Writes the two operations of one kind of event: Suffixe completes both method names, Genre is
// the constant passed on and Evenement names the parameter. Neither passes AStage, which keeps its
// default. The internship follow-up is written out separately below because its operations also
// carry the internship's number.
#define CALVANE_PP_DOCJOINT_PAR_GENRE(Suffixe, Genre, Evenement)                           \
  void TServiceDocJointEleve::CreerPJ##Suffixe(                                            \
      const std::string& AAdressePhysique, const std::string& ALibellePublie,              \
      const std::vector<uint8_t>& AStream, uint32_t ANumeroEleve,                          \
      TypeGenreProprietaireDocJointEleve AGenreProprietaire, uint32_t ANumeroProprietaire, \
      uint32_t& Evenement, TDateTime ADateCreation, uint32_t& ANumeroCree) {               \
    CreerPJ(AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,   \
            ANumeroProprietaire, Genre, Evenement, ADateCreation, ANumeroCree);            \
  }                                                                                        \
  void TServiceDocJointEleve::AjouterRelationDocJoint##Suffixe(                            \
      uint32_t ANumeroDocJointEleve, uint32_t& Evenement, uint32_t& ANumeroCree) {         \
    AjouterRelation(ANumeroDocJointEleve, Genre, Evenement, ANumeroCree);                  \
  }

// The third argument is only a parameter name, but the same names stand as strings in
// KCreationsDocJoint, where they serve to declare the row numbers.
CALVANE_PP_DOCJOINT_PAR_GENRE(DossierVS, GEVS_DossierVS, ANumeroDossier)
CALVANE_PP_DOCJOINT_PAR_GENRE(Punition, GEVS_Punition, ANumeroPunition)
CALVANE_PP_DOCJOINT_PAR_GENRE(Sanction, GEVS_Sanction, ANumeroSanction)
CALVANE_PP_DOCJOINT_PAR_GENRE(Stage, GEVS_Stage, ANumeroStage)
CALVANE_PP_DOCJOINT_PAR_GENRE(Dispense, GEVS_Dispense, ANumeroDispense)
CALVANE_PP_DOCJOINT_PAR_GENRE(OrientationEleve, GEVS_OrientationEleve, ANumeroOrientationEleve)
CALVANE_PP_DOCJOINT_PAR_GENRE(MemoEleve, GEVS_MemoEleve, ANumeroMemoEleve)
#undef CALVANE_PP_DOCJOINT_PAR_GENRE

void TServiceDocJointEleve::CreerPJSuiviStage(const std::string& AAdressePhysique,
                                              const std::string& ALibellePublie,
                                              const std::vector<uint8_t>& AStream,
                                              uint32_t ANumeroEleve,
                                              TypeGenreProprietaireDocJointEleve AGenreProprietaire,
                                              uint32_t ANumeroProprietaire,
                                              uint32_t& ANumeroSuiviStage, uint32_t ANumeroStage,
                                              TDateTime ADateCreation, uint32_t& ANumeroCree) {
  CreerPJ(AAdressePhysique, ALibellePublie, AStream, ANumeroEleve, AGenreProprietaire,
          ANumeroProprietaire, GEVS_SuiviStage, ANumeroSuiviStage, ADateCreation, ANumeroCree,
          ANumeroStage);
}

void TServiceDocJointEleve::AjouterRelationDocJointSuiviStage(uint32_t ANumeroDocJointEleve,
                                                              uint32_t& ANumeroSuiviStage,
                                                              uint32_t ANumeroStage,
                                                              uint32_t& ANumeroCree) {
  // The internship comes before ANumeroCree in this operation and after it in AjouterRelation.
  // Both are uint32_t variables, so swapping them would still compile.
  AjouterRelation(ANumeroDocJointEleve, GEVS_SuiviStage, ANumeroSuiviStage, ANumeroCree,
                  ANumeroStage);
}

// Gives back a document's bytes through AStream; the returned result is an empty reference.
TRef<IResultat> TServiceDocJointEleve::RecupererContenuSurLeClient(uint32_t ANumeroDocJointEleve,
                                                                   std::vector<uint8_t>& AStream) {
  TypeDocJointEleve document;
  Documents(*this).LireArticle(ANumeroDocJointEleve, document);
  const std::unique_ptr<TMemoryStream> flux =
      TableDeBase<TXiFichierExterne>(Base()).LireFluxFichier(
          document.LienExterne.NumeroFichierExterne);
  // The view owns nothing and points into the stream's memory, so the bytes are copied out while
  // flux is still alive.
  const std::string_view octets = flux->Octets();
  AStream.assign(octets.begin(), octets.end());
  return {};
}

namespace {

// Every operation that makes a document, with the event its link names (none for the plain one).
struct TCreationDocJoint {
  const char* CreerPJ;
  // Null for the plain attachment, which has no event. DeclarerProxies tests this field before it
  // reads the next two, so they may be null in that case only.
  const char* AjouterRelation;
  // The parameter that carries the event's number, under the same name in both operations.
  const char* Evenement;
  // A key of the table map in DeclarerProxies, to be spelled exactly as it is there.
  const char* Table;
};
// Adding a kind of event takes a row here, its pair of operations, a case in
// CreerEvenementParDefaut and, for a new key, an entry in the map of DeclarerProxies.
constexpr TCreationDocJoint KCreationsDocJoint[] = {
    {"CreerPieceJointe", nullptr, nullptr, nullptr},
    {"CreerPJDossierVS", "AjouterRelationDocJointDossierVS", "ANumeroDossier", "Dossier"},
    {"CreerPJPunition", "AjouterRelationDocJointPunition", "ANumeroPunition", "Punition"},
    {"CreerPJSanction", "AjouterRelationDocJointSanction", "ANumeroSanction", "Sanction"},
    {"CreerPJSuiviStage", "AjouterRelationDocJointSuiviStage", "ANumeroSuiviStage", "SuiviStage"},
    {"CreerPJStage", "AjouterRelationDocJointStage", "ANumeroStage", "Stage"},
    {"CreerPJDispense", "AjouterRelationDocJointDispense", "ANumeroDispense", "Dispense"},
    {"CreerPJOrientationEleve", "AjouterRelationDocJointOrientationEleve",
     "ANumeroOrientationEleve", "Orientation"},
    {"CreerPJMemoEleve", "AjouterRelationDocJointMemoEleve", "ANumeroMemoEleve", "Memo"},
};

}  // namespace

void TServiceDocJointEleve::DeclarerProxies() {
  // Built once, by a lambda called on the spot, and shared by all instances. That works because it
  // holds names only: the tables, which depend on each service's base, are supplied at every call
  // further down.
  static const auto declarations = [] {
    struct {
      std::vector<TNumeroArticleParametre> Numeros;
      // Kept apart because an owner's table depends on AGenreProprietaire, passed in the same
      // call, so these entries go to a different declaring function.
      std::vector<TNumeroArticleParametre> Proprietaires;
    } listes;
    auto& numeros = listes.Numeros;
    // A row with an event yields six numbers and one owner: for "CreerPJPunition", the pupil, the
    // document and the punishment, then the document, the punishment and the link for
    // "AjouterRelationDocJointPunition". The plain attachment stops after two numbers and its
    // owner.
    for (const TCreationDocJoint& creation : KCreationsDocJoint) {
      numeros.push_back({creation.CreerPJ, "ANumeroEleve", "Eleve"});
      numeros.push_back({creation.CreerPJ, "ANumeroCree", "Document"});
      listes.Proprietaires.push_back({creation.CreerPJ, "ANumeroProprietaire",
                                      "TypeGenreProprietaireDocJointEleve", "AGenreProprietaire"});
      if (!creation.AjouterRelation) continue;
      numeros.push_back({creation.CreerPJ, creation.Evenement, creation.Table});
      numeros.push_back({creation.AjouterRelation, "ANumeroDocJointEleve", "Document"});
      numeros.push_back({creation.AjouterRelation, creation.Evenement, creation.Table});
      // The same parameter name stands for a link here and for a document in the CreerPJ
      // operations, hence the two different keys.
      numeros.push_back({creation.AjouterRelation, "ANumeroCree", "Lien"});
    }
    // These two operations take an internship besides the follow-up, which the loop above does not
    // cover.
    for (const char* suivi : {"CreerPJSuiviStage", "AjouterRelationDocJointSuiviStage"})
      numeros.push_back({suivi, "ANumeroStage", "Stage"});
    for (const char* methode : {"Modifier", "ModifierLibellePublie", "Supprimer"})
      numeros.push_back({methode, "ANumeroDocJointEleve", "Document"});
    numeros.push_back({"SupprimerTableau", "ATableau.Elements", "Document"});
    numeros.push_back({"MAJSurSuppressionRelationDocJointEvenementVS",
                       "ANumeroRelationDocJointEleveEvenementVS", "Lien"});
    return listes;
  }();
  // The event's table is known only at the call, from its kind; the fourth column names the
  // parameter that holds it.
  static const std::vector<TNumeroArticleParametre> evenements = {
      {"MAJSurSuppressionEvenementVS", "ANumeroEvenementVS", "TypeGenreEvenementVS",
       "AGenreEvenementVS"}};
  TBaseXi& base = Base();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDocJointEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, declarations.Numeros, RuzBase(),
                          {{"Eleve", TableDeBaseSiPresente<TXiEleve>(base)},
                           {"Document", &Documents(*this)},
                           {"Lien", &Liens(*this)},
                           {"Dossier", TableDeBaseSiPresente<TXiDossier>(base)},
                           {"Punition", TableDeBaseSiPresente<TXiPunition>(base)},
                           {"Sanction", TableDeBaseSiPresente<TXiSanction>(base)},
                           {"SuiviStage", TableDeBaseSiPresente<TXiSuiviStage>(base)},
                           {"Stage", TableDeBaseSiPresente<TXiStage>(base)},
                           {"Dispense", TableDeBaseSiPresente<TXiDispense>(base)},
                           {"Orientation", TableDeBaseSiPresente<TXiOrientationEleve>(base)},
                           {"Memo", TableDeBaseSiPresente<TXiMemoEleve>(base)}});
  // An administrative owner is no row.
  DeclarerNumerosArticlesSelonGenre(
      description, declarations.Proprietaires, RuzBase(), "TypeGenreProprietaireDocJointEleve",
      {nullptr, TableDeBaseSiPresente<TXiProfesseur>(base),
       TableDeBaseSiPresente<TXiPersonnel>(base), TableDeBaseSiPresente<TXiResponsable>(base),
       TableDeBaseSiPresente<TXiMaitreDeStage>(base)});
  std::vector<const TXiClientServeur_*> tablesEvenements;
  // Walks the kinds by value, which relies on their being consecutive from GEVS_DossierVS to
  // GEVS_MemoEleve. A kind without a table adds a null instead of being skipped, so the entries
  // after it keep their positions.
  for (uint8_t genre = GEVS_DossierVS; genre <= GEVS_MemoEleve; ++genre) {
    const TClasse* classe = ClasseTableEvenementVS(genre);
    tablesEvenements.push_back(classe ? base.GetTableFromType(*classe) : nullptr);
  }
  DeclarerNumerosArticlesSelonGenre(description, evenements, RuzBase(), "TypeGenreEvenementVS",
                                    tablesEvenements);
  // Reading the content belongs to a second interface, registered with its own proxy and
  // description, so its document number has to be declared there separately.
  const TRef<TProxyGeneriqueServiceInvocable> serveur =
      RecenserInterface<IServiceDocJointEleveServeur>(false, 10);
  static const std::vector<TNumeroArticleParametre> contenu = {
      {"RecupererContenuSurLeClient", "ANumeroDocJointEleve", "Document"}};
  DeclarerNumerosArticles(*serveur->GetInfoServiceInvocable(), contenu, RuzBase(),
                          {{"Document", &Documents(*this)}});
}

}  // namespace calvane
