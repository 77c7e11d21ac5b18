/*
 * Creates subjects and meta-subjects by one of two routes: through the base's service when
 * ServiceDeBase yields one, otherwise by writing a row straight into the loaded table. Both routes
 * return the row's number. The two Creer methods raise when no row can be vouched for, while the
 * search for the "not designated" meta-subject answers 0 instead.
 */
#include "storage/tables/matieres/ServicesMatieresLocaux.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"

namespace calvane {

namespace {

constexpr TChaineRessource kRSMetaMatiereNonDesignee{"TableMrv_MetaMatiere_RS_NonDesignee", 88561,
                                                     "Non désignée"};

}  // namespace

std::string LibelleMetaMatiereNonDesignee() {
  return ChaineRessource(kRSMetaMatiereNonDesignee);
}

uint32_t TServicesMatieresLocaux::CreerMatiere(const std::string& ALibelle,
                                               const std::string& ACode,
                                               uint32_t ANumeroMetaMatiere, TColor ACouleur) {
  // The service decides the route alone: once it is found, the local table serves only to check
  // its answer.
  if (const TRef<IServiceMatiere> service = ServiceDeBase<IServiceMatiere>(FBase)) {
    uint32_t numero = 0;
    service->Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, false, false, numero);
    // The line is recorded before the check, so it stays in the journal even when the exception
    // follows.
    FJournal.push_back("CreerMatiere " + std::to_string(numero));
    // The row must be visible in the loaded table too. If the service answers 12 and the table has
    // no row 12, this raises; without a loaded table, 12 is returned unchecked.
    if (FMatieres && !FMatieres->ArticleExiste(numero)) throw Exception("Article inexistant");
    return numero;
  }
  if (!FMatieres) throw Exception("Table inexistante");
  // Fields not set below keep the values NouvelArticle gives them.
  TypeMatiere matiere = FMatieres->NouvelArticle();
  matiere.Libelle = ALibelle;
  matiere.Code = ACode;
  matiere.NumeroMetaMatiere = ANumeroMetaMatiere;
  matiere.CouleurMatiere = ACouleur;
  const uint32_t numero = FMatieres->Creer(matiere);
  FJournal.push_back("CreerMatiere " + std::to_string(numero));
  return numero;
}

uint32_t TServicesMatieresLocaux::CreerMetaMatiere(const std::string& ALibelle,
                                                   const std::string& ALibelleLong,
                                                   uint32_t ANumeroPilier) {
  if (const TRef<IServiceMetaMatiere> service = ServiceDeBase<IServiceMetaMatiere>(FBase)) {
    uint32_t numero = 0;
    service->Creer(ALibelle, ALibelleLong, ANumeroPilier, numero);
    FJournal.push_back("CreerMetaMatiere " + std::to_string(numero));
    if (FMetaMatieres && !FMetaMatieres->ArticleExiste(numero))
      throw Exception("Article inexistant");
    return numero;
  }
  // Reached only without a service, so a missing table leaves nowhere to create the row.
  if (!FMetaMatieres) throw Exception("Table inexistante");
  TypeMetaMatiere meta = FMetaMatieres->NouvelArticle();
  meta.Libelle = ALibelle;
  meta.LibelleLong = ALibelleLong;
  meta.NumeroPilierDeCompetence = ANumeroPilier;
  const uint32_t numero = FMetaMatieres->Creer(meta);
  FJournal.push_back("CreerMetaMatiere " + std::to_string(numero));
  return numero;
}

uint32_t TServicesMatieresLocaux::ChercherOuCreerMetaMatiereNonDesignee() {
  if (const TRef<IServiceMetaMatiere> service = ServiceDeBase<IServiceMetaMatiere>(FBase)) {
    uint32_t numero = 0;
    service->ChercherOuCreerNonDesignee(numero);
    // A number that names no row would become a dangling reference.
    return !FMetaMatieres || FMetaMatieres->ArticleExiste(numero) ? numero : 0;
  }
  if (!FMetaMatieres) return 0;
  uint32_t numero = FMetaMatieres->MetaMatiereNonDesignee();
  // A row already found is returned as it is, with no creation and no journal line.
  if (numero != 0) return numero;
  TypeMetaMatiere meta = FMetaMatieres->NouvelArticle();
  // The origin must be set here, as it is what distinguishes this row from a user's meta-subject;
  // the label is only a resource text.
  meta.OrigineCreation = OCMM_Util_NonDesignee;
  meta.Libelle = LibelleMetaMatiereNonDesignee();
  meta.LibelleLong = meta.Libelle;
  numero = FMetaMatieres->Creer(meta);
  FJournal.push_back("CreerMetaMatiere " + std::to_string(numero));
  return numero;
}

void EnregistrerServicesMatieresLocaux() {
  // Static storage keeps the array alive after the call. A resource string added above must be
  // listed here too to be declared.
  static constexpr TChaineRessource chaines[] = {kRSMetaMatiereNonDesignee};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
