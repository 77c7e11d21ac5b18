/*
 * Manages the motives of pupils' absences and carries their changes over to the absences that use
 * them. Three flags can be propagated on request through ModifierDrapeau; a change of the
 * exemption flag always leads to a recount for the report card. Deletion moves the absences to the
 * motive for a cause not yet known before the motive goes. Changes to absences pass through their
 * own services, inside the transaction that changes the motive.
 */
#include "services/viescolaire/ImplServiceMrv_MotifAbsenceEleve.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/ArticleOuZero.h"
#include "services/viescolaire/DeclarationsMotifEleve.h"
#include "services/viescolaire/ProtectionMotifEleve.h"
#include "services/viescolaire/RecalculDJBulletin.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"

namespace calvane {

namespace {

// The table is found again from the service's base at each call, so there is no reference to keep
// up to date.
TXiMotifAbsenceEleve& Motifs(const TServiceBase& AService) {
  return TableDeBase<TXiMotifAbsenceEleve>(AService.Base());
}

}  // namespace

void TServiceMotifAbsenceEleve::CreerSurModele(TypeMotifAbsenceEleve& AMotifAbsenceEleve,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Motifs(*this).Creer(AMotifAbsenceEleve);
}

void TServiceMotifAbsenceEleve::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Only the label comes from the caller; the flags, the colour and the other fields start as
  // NouvelArticle sets them.
  TypeMotifAbsenceEleve motif = Motifs(*this).NouvelArticle();
  motif.Libelle = ALibelle;
  ANumeroCree = Motifs(*this).Creer(motif);
}

void TServiceMotifAbsenceEleve::Modifier(uint32_t ANumeroMotifAbsenceEleve,
                                         TypeMotifAbsenceEleve& AMotifAbsenceEleve) {
  // The function passed last receives the stored motive and the submitted one, and can correct the
  // second before it is written.
  ModifierMotifEleve(*this, Motifs(*this), ANumeroMotifAbsenceEleve, AMotifAbsenceEleve,
                     [](const TypeMotifAbsenceEleve& AStocke, TypeMotifAbsenceEleve& AMotif) {
                       // Where ModifierMotifEleve calls this function, the three flags of the
                       // submitted record are replaced by the stored ones. If the stored motive
                       // has Sante true and the caller sends false, true is written. These flags
                       // have their own setters, which can also update the absences.
                       AMotif.Sante = AStocke.Sante;
                       AMotif.Recevable = AStocke.Recevable;
                       AMotif.HorsEtablissement = AStocke.HorsEtablissement;
                     });
}

// Fixes the class, the table, the record type and the last argument, so that each line below gives
// only the method, its parameter and the field.
#define CALVANE_MOTIF_SETTER_PROTEGE(Nom, Type, Parametre, Champ)                                 \
  CALVANE_SETTER_MOTIF_ELEVE(TServiceMotifAbsenceEleve, Motifs, TypeMotifAbsenceEleve, Nom, Type, \
                             Parametre, Champ, true)
// The name of a setter need not be that of its field: ModifierDisponibiliteParentale writes
// ADispositionParents.
CALVANE_MOTIF_SETTER_PROTEGE(ModifierLibelle, const std::string&, ALibelle, Libelle)
CALVANE_MOTIF_SETTER_PROTEGE(ModifierCode, const std::string&, ACode, Code)
CALVANE_MOTIF_SETTER_PROTEGE(ModifierDisponibiliteParentale, bool, AEstDisponible,
                             ADispositionParents)
#undef CALVANE_MOTIF_SETTER_PROTEGE

void TServiceMotifAbsenceEleve::ModifierCouleur(uint32_t ANumeroMotifAbsenceEleve,
                                                TColor ACouleur) {
  // The colour is written with the general field helper, not with the one for motives used by the
  // setters above.
  ModifierChampService(
      *this, Motifs(*this), ANumeroMotifAbsenceEleve,
      [&](TypeMotifAbsenceEleve& AMotif) { AMotif.Couleur = ACouleur; }, true);
}

// Common path of the three flags that can be propagated. AChangement sets the flag in the motive;
// APropagation receives the absence service and a list of absences that is never empty, and
// applies the same value to them.
template <class F, class G>
void TServiceMotifAbsenceEleve::ModifierDrapeau(uint32_t AMotif, bool APropager, F&& AChangement,
                                                G&& APropagation) {
  // One transaction covers the motive and its absences, so both changes belong to the same unit of
  // work.
  EnTransaction([&]() -> TRef<IResultat> {
    // The order of the two tests matters: the motive is written by the first, so it changes even
    // when APropager is false. A false result from that write also ends the work, and the absences
    // are then left alone.
    if (!ModifierChampMotifEleve(*this, Motifs(*this), AMotif, true, AChangement) || !APropager)
      return {};
    // The list is a local copy taken before the propagation, which can therefore modify the
    // absences without disturbing it.
    const std::vector<uint32_t> absences =
        TableDeBase<TXiAbsenceEleve>(Base()).AbsencesDeMotif(AMotif);
    // A motive without absences does not need the absence service.
    if (!absences.empty()) APropagation(*ServiceDe<IServiceAbsenceEleve>(*this), absences);
    return {};
  });
}

void TServiceMotifAbsenceEleve::ModifierRecevable(uint32_t ANumeroMotifAbsenceEleve,
                                                  bool ARecevable, bool APropager) {
  ModifierDrapeau(
      ANumeroMotifAbsenceEleve, APropager,
      [&](TypeMotifAbsenceEleve& AMotif) { AMotif.Recevable = ARecevable; },
      [&](IServiceAbsenceEleve& AService, const std::vector<uint32_t>& AAbsences) {
        // The absence service has an array form for this flag. With the option that cancels on
        // error, the absences are treated as one group.
        AService.ModifierRecevabiliteTableau(AAbsences, ARecevable, OOT_AnnulerSiErreur);
      });
}

void TServiceMotifAbsenceEleve::ModifierHorsEtablissement(uint32_t ANumeroMotifAbsenceEleve,
                                                          bool AHorsEtablissement, bool APropager) {
  ModifierDrapeau(
      ANumeroMotifAbsenceEleve, APropager,
      [&](TypeMotifAbsenceEleve& AMotif) { AMotif.HorsEtablissement = AHorsEtablissement; },
      [&](IServiceAbsenceEleve& AService, const std::vector<uint32_t>& AAbsences) {
        // This flag is set one absence at a time. An exception on one of them leaves the loop and
        // goes out through the transaction of ModifierDrapeau.
        for (const uint32_t absence : AAbsences)
          AService.ModifierHorsEtablissement(absence, AHorsEtablissement);
      });
}

void TServiceMotifAbsenceEleve::ModifierSante(uint32_t ANumeroMotifAbsenceEleve, bool ASante,
                                              bool APropager) {
  ModifierDrapeau(
      ANumeroMotifAbsenceEleve, APropager,
      [&](TypeMotifAbsenceEleve& AMotif) { AMotif.Sante = ASante; },
      [&](IServiceAbsenceEleve& AService, const std::vector<uint32_t>& AAbsences) {
        // The flag of the motive is called Sante, while its counterpart on the absence is set by
        // ModifierCauseSante.
        for (const uint32_t absence : AAbsences) AService.ModifierCauseSante(absence, ASante);
      });
}

void TServiceMotifAbsenceEleve::ModifierLettreType(uint32_t ANumeroMotifAbsenceEleve,
                                                   uint32_t ANumeroLettreType) {
  // Both checks come before the write: first that the motive may be modified, then that the letter
  // is acceptable. A wrong letter number thus never reaches the motive.
  VerifierArticleModifiable(*this, Motifs(*this), ANumeroMotifAbsenceEleve);
  // The number 0 is accepted besides those of existing letters, which lets a caller remove the
  // letter from a motive.
  VerifierArticleOuZero<TXiLettreType>(*this, ANumeroLettreType);
  ModifierChampService(
      *this, Motifs(*this), ANumeroMotifAbsenceEleve,
      [&](TypeMotifAbsenceEleve& AMotif) { AMotif.NumeroLettreType = ANumeroLettreType; });
}

TRef<IResultat> TServiceMotifAbsenceEleve::ModifierLettreTypeTableau(
    const std::vector<uint32_t>& ATableauMotifs, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  // Each motive goes through ModifierLettreType, so the letter is checked again for each of them
  // along with the motive.
  return ModifierTableauService(ATableauMotifs, AOption, Motifs(*this), [&](uint32_t AMotif) {
    ModifierLettreType(AMotif, ANumeroLettreType);
  });
}

void TServiceMotifAbsenceEleve::ModifierSMSType(uint32_t ANumeroMotifAbsenceEleve,
                                                uint32_t ANumeroSMSType) {
  VerifierArticleModifiable(*this, Motifs(*this), ANumeroMotifAbsenceEleve);
  // As for the letter, 0 stands for no SMS and any other number must be that of an existing one.
  VerifierArticleOuZero<TXiSMSType>(*this, ANumeroSMSType);
  ModifierChampService(
      *this, Motifs(*this), ANumeroMotifAbsenceEleve,
      [&](TypeMotifAbsenceEleve& AMotif) { AMotif.NumeroSMSType = ANumeroSMSType; });
}

TRef<IResultat> TServiceMotifAbsenceEleve::ModifierSMSTypeTableau(
    const std::vector<uint32_t>& ATableauMotifs, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauMotifs, AOption, Motifs(*this),
                                [&](uint32_t AMotif) { ModifierSMSType(AMotif, ANumeroSMSType); });
}

void TServiceMotifAbsenceEleve::ModifierDispense(uint32_t ANumeroMotifAbsenceEleve,
                                                 bool ADispense) {
  EnTransaction([&]() -> TRef<IResultat> {
    // A false result means there is nothing to recount, and the method stops before looking for
    // the absences.
    if (!ModifierChampMotifEleve(
            *this, Motifs(*this), ANumeroMotifAbsenceEleve, true,
            [&](TypeMotifAbsenceEleve& AMotif) { AMotif.Dispense = ADispense; }))
      return {};
    // The report card counts an exempting motive's absences otherwise: each is recounted.
    const std::vector<uint32_t> absences =
        TableDeBase<TXiAbsenceEleve>(Base()).AbsencesDeMotif(ANumeroMotifAbsenceEleve);
    // Returning here also means that a base without the queries below is no obstacle when the
    // motive has no absence.
    if (absences.empty()) return {};
    // The queries belong to the derived base class. The cast is made on a reference, so a base of
    // another class raises std::bad_cast instead of giving a null pointer.
    TRequetesAbsenceEleve* requetes =
        dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesAbsenceEleve>();
    // Thrown inside the transaction that has just written the flag, and not before it.
    if (!requetes) throw Exception("Requêtes absentes TRequetesAbsenceEleve");
    // Obtained once and reused for all the absences of the loop.
    const TRef<IServiceAbsenceEleve> service = ServiceDe<IServiceAbsenceEleve>(*this);
    for (const uint32_t absence : absences) RecalculerDJBulletin(*service, *requetes, absence);
    return {};
  });
}

void TServiceMotifAbsenceEleve::Supprimer(uint32_t ANumeroMotifAbsenceEleve) {
  SupprimerArticleService(*this, Motifs(*this), ANumeroMotifAbsenceEleve, [&] {
    // The replacement motive is read once and serves for the three kinds of absence. Unlike a
    // reference that is simply set to 0, an absence keeps a motive after the deletion.
    const uint32_t inconnu = Motifs(*this).MotifNonEncoreConnu();
    TBaseXi& base = Base();
    // If absences 21 and 34 carry the deleted motive, both are given the replacement in a single
    // call. The vector lives only within this if, which lets the blocks below reuse its name; an
    // empty one skips the call.
    if (const std::vector<uint32_t> absences =
            TableDeBase<TXiAbsenceEleve>(base).AbsencesDeMotif(ANumeroMotifAbsenceEleve);
        !absences.empty())
      ServiceDe<IServiceAbsenceEleve>(*this)->ModifierMotifTableau(absences, inconnu,
                                                                   OOT_AnnulerSiErreur);
    // Boarding absences are in an optional table. They are handled by their own service, with the
    // same replacement and the same option.
    if (auto* internat = TableDeBaseSiPresente<TXiAbsenceInternat>(base))
      if (const std::vector<uint32_t> absences =
              internat->AbsencesDeMotif(ANumeroMotifAbsenceEleve);
          !absences.empty())
        ServiceDe<IServiceAbsenceInternat>(*this)->ModifierMotifTableau(absences, inconnu,
                                                                        OOT_AnnulerSiErreur);
    // Meal absences follow the same pattern. Another table that refers to motives would need its
    // own block here, before the motive is removed.
    if (auto* repas = TableDeBaseSiPresente<TXiAbsenceRepas>(base))
      if (const std::vector<uint32_t> absences =
              repas->AbsencesRepasDeMotif(ANumeroMotifAbsenceEleve);
          !absences.empty())
        ServiceDe<IServiceAbsenceRepas>(*this)->ModifierMotifTableau(absences, inconnu,
                                                                     OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceMotifAbsenceEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMotifs, TypeOptionOperationTableau AOption) {
  // Passing by Supprimer gives each motive of the array the same transfer of its absences as a
  // single deletion.
  return SupprimerTableauService(ATableauMotifs, AOption, Motifs(*this),
                                 [&](uint32_t AMotif) { Supprimer(AMotif); });
}

void TServiceMotifAbsenceEleve::ForcerModifier(uint32_t ANumeroMotifAbsenceEleve,
                                               TypeMotifAbsenceEleve& AMotifAbsenceEleve) {
  // Writes the record as received, without the function that Modifier uses to bring back the
  // stored flags. It does not touch the absences either, so flags changed this way stay on the
  // motive alone.
  ModifierArticleService(*this, Motifs(*this), ANumeroMotifAbsenceEleve, AMotifAbsenceEleve, false);
}

void TServiceMotifAbsenceEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMotifAbsenceEleve>(false, 10);
  // The declarations are made by a helper that takes the parameter names as text. The final list
  // holds the methods that receive ANumeroMotifAbsenceEleve; the creations and the array forms are
  // not in it, having no such parameter. A method added with that parameter belongs in the list.
  DeclarerServiceMotifEleve(
      *proxy->GetInfoServiceInvocable(), RuzBase(), Base(), &Motifs(*this),
      "ANumeroMotifAbsenceEleve", "ATableauMotifs.Elements", "AMotifAbsenceEleve",
      {"Modifier", "ModifierLibelle", "ModifierCode", "ModifierCouleur", "ModifierRecevable",
       "ModifierHorsEtablissement", "ModifierSante", "ModifierLettreType", "ModifierDispense",
       "ModifierSMSType", "ModifierDisponibiliteParentale", "Supprimer", "ForcerModifier"});
}

}  // namespace calvane
