/*
 * Declares the service that manages session records behind IServiceSessionRencontre, along with
 * the free function that computes the default publication start. The setters take a session number
 * and one new value, and changing the calendar period or deleting also has a form for a list of
 * sessions. The class inherits its base's constructors and adds no field, so what it knows about a
 * session is read from the table that Sessions() returns. DebutPublicationSession depends only on
 * its arguments and can be called without a service.
 */
#pragma once

// The meeting sessions. Creating one opens its wish and planning windows a month before its
// day, within the school year; deleting one takes its availability rows, meetings, class and
// teacher-room links with it in one transaction. No setter touches the meetings. Main thread
// only.

#include "services/interfaces/rencontres/ServiceSessionRencontre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Sessions() only returns a reference to it, so the full table definition is not needed by files
// that include this header.
class TXiSessionRencontre;

class TServiceSessionRencontre : public TServiceMorvex, public virtual IServiceSessionRencontre {
  CALVANE_CLASSE(TServiceSessionRencontre, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSessionRencontre)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Takes a complete record; the dates and flags that Creer fills in are left to the caller. The
  // new number comes back in ANumeroCree.
  void CreerSurModele(TypeSessionRencontre& ASessionRencontre, uint32_t& ANumeroCree) override;
  // Four bools in a row and several uint32_t values can be swapped without a compile error, so
  // check the order at each call. ANumeroCree is an output.
  void Creer(const std::string& ALibelle, TDateTime AJour, uint32_t ADebutSession, uint32_t ADuree,
             uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier,
             bool AAvecCoursExceptionnels, bool AAvecCoursGAEV, bool ASansProfesseurAbsent,
             bool ADoublerDureeRencontreParDefaut,
             TypeGenreChoixMatiereRencontre AChoixMatiereRencontre,
             TypeGenreChoixClasseRencontre AChoixClasseRencontre, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroSessionRencontre, const std::string& ALibelle) override;
  void ModifierJour(uint32_t ANumeroSessionRencontre, TDateTime AJour) override;
  void ModifierDebut(uint32_t ANumeroSessionRencontre, uint32_t ADebutSession) override;
  void ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
  void ModifierDureeRencontre(uint32_t ANumeroSessionRencontre, uint32_t ADuree) override;
  // This gap and the guardians' one below are absent from Creer and are set afterwards.
  void ModifierDureeInterRencontresProfesseurs(uint32_t ANumeroSessionRencontre,
                                               uint32_t ADureeInterRencontresProfesseurs) override;
  void ModifierDureeInterRencontresResponsables(
      uint32_t ANumeroSessionRencontre, uint32_t ADureeInterRencontresResponsables) override;
  void ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                              bool ADoublerDureeRencontreParDefaut) override;
  void ModifierAvecCoursExceptionnels(uint32_t ANumeroSessionRencontre,
                                      bool AAvecCoursExceptionnels) override;
  void ModifierAvecCoursGAEV(uint32_t ANumeroSessionRencontre, bool AAvecCoursGAEV) override;
  void ModifierSansProfesseurAbsent(uint32_t ANumeroSessionRencontre,
                                    bool ASansProfesseurAbsent) override;
  void ModifierChoixMatiereRencontre(
      uint32_t ANumeroSessionRencontre,
      TypeGenreChoixMatiereRencontre AChoixMatiereRencontre) override;
  void ModifierChoixClasseRencontre(uint32_t ANumeroSessionRencontre,
                                    TypeGenreChoixClasseRencontre AChoixClasseRencontre) override;
  void ModifierPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                     bool APublicationDesiderata) override;
  void ModifierDebutPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                          TDateTime ADebutPublicationDesiderata) override;
  // Only the wish window has an end setter; the planning has a start and a flag.
  void ModifierFinPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                        TDateTime AFinPublicationDesiderata) override;
  void ModifierPublicationPlanning(uint32_t ANumeroSessionRencontre,
                                   bool APublicationPlanning) override;
  void ModifierDebutPublicationPlanning(uint32_t ANumeroSessionRencontre,
                                        TDateTime ADebutPublicationPlanning) override;
  // The only setter here that checks a second record, the period, before writing.
  void ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre,
                                 uint32_t ANumeroPeriodeCalendrier) override;
  TRef<IResultat> ModifierPeriodeCalendrierTableau(
      const std::vector<uint32_t>& ATableauSessionsRencontre, uint32_t ANumeroPeriodeCalendrier,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroSessionRencontre) override;
  // Runs Supprimer for the listed sessions; AOption also governs the transaction put around the
  // whole list.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSessionsRencontre,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Private access to the table, so outside callers change sessions through the methods above.
  TXiSessionRencontre& Sessions() const;
};

// A month before ADate (the last day of the earlier month when it is shorter), within
// [APremiere, ADerniere].
TDateTime DebutPublicationSession(TDateTime ADate, TDateTime APremiere, TDateTime ADerniere);

}  // namespace calvane
