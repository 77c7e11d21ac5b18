#include "services/qcm/ImplServiceMrv_QCM.h"

#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/Guid.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

std::string Octets(const std::vector<uint8_t>& AStream) {
  return std::string(AStream.begin(), AStream.end());
}

}  // namespace

TServiceQCM::TServiceQCM(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                         TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase), FMaintenant(&TUtilitaireDateTime::Maintenant) {}

TXiQCM& TServiceQCM::QCMs() const {
  return TableDeBase<TXiQCM>(Base());
}

TDateTime TServiceQCM::Aujourdhui() const {
  return std::floor(FMaintenant());
}

uint32_t TServiceQCM::CreerAvecFichier(TypeQCM AQCM, const std::vector<uint8_t>& AStream,
                                       const std::string& ANom) {
  const std::string chemin = QCMs().PreparerNouveauQCM(AQCM, ANom, FMaintenant());
  ServiceDe<IServiceFichierExterne>(*this)->CreerFichier(
      chemin, kGenreFichierContenuQCM, Octets(AStream), AQCM.NumeroFichierExterne);
  return QCMs().Creer(AQCM);
}

void TServiceQCM::CreerPourCopieQCM(uint32_t ANumeroQCMSource,
                                    TypeGenreProprietaireQuestionnaire AGenreNouveauProprietaire,
                                    uint32_t ANumeroNouveauProprietaire, uint32_t& ANumeroCree) {
  TXiQCM& qcms = QCMs();
  if (!qcms.ArticleExiste(ANumeroQCMSource)) return;
  const TypeQCM source = qcms.Donnees(ANumeroQCMSource);
  TXiFichierExterne& fichiers = qcms.Fichiers();
  if (!fichiers.ArticleExiste(source.NumeroFichierExterne)) return;
  std::vector<uint8_t> contenu;
  {
    TFileStream flux(fichiers.CheminPhysique(source.NumeroFichierExterne),
                     TypeOuvertureFichier::Lecture);
    contenu.resize(static_cast<size_t>(flux.Size()));
    flux.ReadBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
  }
  TypeQCM copie = qcms.NouvelArticle();
  copie.Libelle =
      qcms.LibelleUnique(AGenreNouveauProprietaire, ANumeroNouveauProprietaire, source.Libelle);
  copie.GenreAuteur = source.GenreAuteur;
  copie.NumeroAuteur = source.NumeroAuteur;
  copie.GenreProprietaire = AGenreNouveauProprietaire;
  copie.NumeroProprietaire = ANumeroNouveauProprietaire;
  copie.NumeroMatiere = source.NumeroMatiere;
  copie.NumeroNiveau = source.NumeroNiveau;
  copie.NombreQuestionsTotal = source.NombreQuestionsTotal;
  copie.Solutions = source.Solutions;
  copie.DateDeCreation = Aujourdhui();
  ServiceDe<IServiceFichierExterne>(*this)->CreerFichier(
      QCMs().CheminContenuLibre(AGenreNouveauProprietaire, ANumeroNouveauProprietaire,
                                TGUID::Nouveau().Texte()),
      kGenreFichierContenuQCM, Octets(contenu), copie.NumeroFichierExterne);
  ANumeroCree = qcms.Creer(copie);
}

void TServiceQCM::Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) {
  // The quiz model reads the stored file: the count the caller gives is not trusted, and a
  // base without that model (no school base) cannot give it.
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base) throw EOperationNonApplicable("Opération non applicable : IServiceQCM.Modifier");
  TypeQCM stocke;
  QCMs().LireArticle(ANumeroQCM, stocke);
  AQCM.Ident = stocke.Ident;
  TQuestionnaire questionnaire(*base);
  AQCM.NombreQuestionsTotal = questionnaire.LireNombreQuestionsFichier(ANumeroQCM);
  QCMs().Modifier(ANumeroQCM, AQCM);
}

TRef<IResultat> TServiceQCM::ModifierMatieres(const std::vector<uint32_t>& ATableauQCMs,
                                              uint32_t ANumeroMatiere,
                                              TypeOptionOperationTableau AOption) {
  return EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, true);
    return ModifierTableauService(ATableauQCMs, AOption, QCMs(), [&](uint32_t ANumero) {
      ModifierChampService(*this, QCMs(), ANumero,
                           [&](TypeQCM& AQCM) { AQCM.NumeroMatiere = ANumeroMatiere; });
    });
  });
}

TRef<IResultat> TServiceQCM::ModifierNiveaux(const std::vector<uint32_t>& ATableauQCMs,
                                             uint32_t ANumeroNiveau,
                                             TypeOptionOperationTableau AOption) {
  return EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, true);
    return ModifierTableauService(ATableauQCMs, AOption, QCMs(), [&](uint32_t ANumero) {
      ModifierChampService(*this, QCMs(), ANumero,
                           [&](TypeQCM& AQCM) { AQCM.NumeroNiveau = ANumeroNiveau; });
    });
  });
}

TRef<IResultat> TServiceQCM::ModifierStatuts(const std::vector<uint32_t>& ATableauQCMs, bool APrive,
                                             TypeOptionOperationTableau AOption) {
  return EnTransaction([&]() -> TRef<IResultat> {
    return ModifierTableauService(ATableauQCMs, AOption, QCMs(), [&](uint32_t ANumero) {
      ModifierChampService(*this, QCMs(), ANumero,
                           [&](TypeQCM& AQCM) { AQCM.StatutPrive = APrive; });
    });
  });
}

void TServiceQCM::ModifierStatutPayant(uint32_t ANumeroQCM, bool APayant) {
  ModifierChampService(
      *this, QCMs(), ANumeroQCM,
      [&](TypeQCM& AQCM) {
        if (APayant && (AQCM.GenreAuteur != GPQ_Editeur ||
                        !TableDeBase<TXiQCMEditeur>(Base()).ArticleExiste(AQCM.NumeroAuteur)))
          throw EErreurPayantImpossible();
        AQCM.StatutPayant = APayant;
      },
      true);
}

void TServiceQCM::ModifierContenuSurLeServeur(uint32_t ANumeroQCM,
                                              const std::vector<uint8_t>& AStream) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeQCM qcm;
    QCMs().LireArticle(ANumeroQCM, qcm);
    ServiceDe<IServiceFichierExterne>(*this)->ModifierFichier(qcm.NumeroFichierExterne,
                                                              Octets(AStream), false);
    Modifier(ANumeroQCM, qcm);
    return {};
  });
}

void TServiceQCM::Supprimer(uint32_t ANumeroQCM) {
  VerifierArticleSupprimable(*this, QCMs(), ANumeroQCM);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> executions =
        TableDeBase<TXiExecutionQCM>(Base()).ExecutionsDeQCM(ANumeroQCM);
    if (!executions.empty())
      ServiceDe<IServiceExecutionQCM>(*this)->SupprimerTableau(executions, OOT_AnnulerSiErreur);
    TypeQCM qcm;
    QCMs().LireArticle(ANumeroQCM, qcm);
    QCMs().Supprimer(ANumeroQCM);
    if (QCMs().Fichiers().ArticleExiste(qcm.NumeroFichierExterne))
      ServiceDe<IServiceFichierExterne>(*this)->SupprimerFichier(qcm.NumeroFichierExterne, true);
    return {};
  });
}

TRef<IResultat> TServiceQCM::SupprimerTableau(const std::vector<uint32_t>& ATableauQCMs,
                                              TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauQCMs, AOption, QCMs(),
                                   [&](uint32_t ANumero) { Supprimer(ANumero); });
  });
}

void TServiceQCM::RecupererContenuSurLeClient(uint32_t ANumeroQCM, std::vector<uint8_t>& AStream) {
  TypeQCM qcm;
  QCMs().LireArticle(ANumeroQCM, qcm);
  std::unique_ptr<TMemoryStream> flux;
  ServiceDe<IServiceFichierExterne>(*this)->GetStreamFichier(qcm.NumeroFichierExterne, flux);
  AStream.clear();
  if (flux) {
    const std::string_view octets = flux->Octets();
    AStream.assign(octets.begin(), octets.end());
  }
}

void TServiceQCM::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceQCM>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  for (const char* methode : {"Creer", "CreerPourCopieQCM", "CreerDepuisInstallation"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &QCMs());
  for (const char* methode :
       {"Modifier", "ModifierStatutPayant", "ModifierContenuSurLeServeur", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroQCM", image, &QCMs());
  DeclarerNumeroArticleService(description, "CreerPourCopieQCM", "ANumeroQCMSource", image,
                               &QCMs());
  for (const char* methode :
       {"ModifierMatieres", "ModifierNiveaux", "ModifierStatuts", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauQCMs.Elements", image, &QCMs());
  for (const char* methode : {"Creer", "CreerDepuisInstallation"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiere", image,
                                 TableDeBaseSiPresente<TXiMatiere>(Base()));
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveau", image,
                                 TableDeBaseSiPresente<TXiNiveau>(Base()));
  }
  DeclarerNumeroArticleService(description, "ModifierMatieres", "ANumeroMatiere", image,
                               TableDeBaseSiPresente<TXiMatiere>(Base()));
  DeclarerNumeroArticleService(description, "ModifierNiveaux", "ANumeroNiveau", image,
                               TableDeBaseSiPresente<TXiNiveau>(Base()));
  DeclarerArticleService(description, "Modifier", "AQCM", image, &QCMs());
  // An author or owner is a teacher, a staff member or a publisher, as its kind says.
  static const std::vector<TNumeroArticleParametre> personnesSelonGenre = {
      {"Creer", "ANumeroAuteur", "TypeGenreProprietaireQuestionnaire", "AGenreAuteur"},
      {"Creer", "ANumeroProprietaire", "TypeGenreProprietaireQuestionnaire", "AGenreProprietaire"},
      {"CreerDepuisInstallation", "ANumeroAuteur", "TypeGenreProprietaireQuestionnaire",
       "AGenreAuteur"},
      {"CreerDepuisInstallation", "ANumeroProprietaire", "TypeGenreProprietaireQuestionnaire",
       "AGenreProprietaire"},
      {"CreerPourCopieQCM", "ANumeroNouveauProprietaire", "TypeGenreProprietaireQuestionnaire",
       "AGenreNouveauProprietaire"},
  };
  DeclarerNumerosArticlesSelonGenre(
      description, personnesSelonGenre, image, "TypeGenreProprietaireQuestionnaire",
      {TableDeBaseSiPresente<TXiProfesseur>(Base()), TableDeBaseSiPresente<TXiPersonnel>(Base()),
       TableDeBaseSiPresente<TXiQCMEditeur>(Base())});
  const TRef<TProxyGeneriqueServiceInvocable> serveur =
      RecenserInterface<IServiceQCMServeur>(false, 10);
  DeclarerNumeroArticleService(*serveur->GetInfoServiceInvocable(), "RecupererContenuSurLeClient",
                               "ANumeroQCM", image, &QCMs());
}

void EnregistrerServicesQCM() {
  EnregistrerServiceQCM();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurPayantImpossible>();
}

}  // namespace calvane
