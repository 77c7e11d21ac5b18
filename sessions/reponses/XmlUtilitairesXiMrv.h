#pragma once

// The row builders of the school tables: each knows the label of a row of its table.

#include <string>

#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

class TXiClasse;
class TXiDiscipline;
class TXiEleve;
class TXiEtablissement;
class TXiFonctionPersonnel;
class TXiGroupe;
class TXiInspecteurPedagogique;
class TXiJourFerie;
class TXiMaitreDeStage;
class TXiMatiere;
class TXiMotifAbsenceEleve;
class TXiMotifRetard;
class TXiNiveau;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

// A builder of a table without a label of its own.
using TXmlUtilitaireXiMrv = TXmlUtilitaireXi;

// A person's name in the display forms of the spaces: "NOM Prénom" or "NOM P.".
std::string NomEtPrenomXmlUtilitaire(const std::string& ANom, const std::string& APrenom,
                                     bool AInitiale);

#define CALVANE_XML_UTILITAIRE_XI(NomClasse, ClasseTable)    \
  class NomClasse : public TXmlUtilitaireXiMrv {             \
   public:                                                   \
    NomClasse(ClasseTable& AXi, TIndexComparaison_* AIndex); \
    std::string StrLibelle(uint32_t ANumero) const override; \
                                                             \
   private:                                                  \
    ClasseTable& FTable;                                     \
  };

CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiClasse, TXiClasse)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiGroupe, TXiGroupe)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiEleve, TXiEleve)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiResponsable, TXiResponsable)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiProfesseur, TXiProfesseur)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiInspecteurPedagogique, TXiInspecteurPedagogique)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiMatiere, TXiMatiere)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiSalle, TXiSalle)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiNiveau, TXiNiveau)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiEtablissement, TXiEtablissement)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiPilierDeCompetence, TXiPilierDeCompetence)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiMaitreDeStage, TXiMaitreDeStage)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiDiscipline, TXiDiscipline)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiMotifAbsenceEleve, TXiMotifAbsenceEleve)
CALVANE_XML_UTILITAIRE_XI(TXmlUtilitaireXiMotifRetard, TXiMotifRetard)

#undef CALVANE_XML_UTILITAIRE_XI

// A staff member: "NOM P.", then his function's name in brackets when it has one.
class TXmlUtilitaireXiPersonnel : public TXmlUtilitaireXiMrv {
 public:
  TXmlUtilitaireXiPersonnel(TXiPersonnel& AXi, TXiFonctionPersonnel* AFonctions,
                            TIndexComparaison_* AIndex);
  std::string StrLibelle(uint32_t ANumero) const override;

 private:
  TXiPersonnel& FTable;
  TXiFonctionPersonnel* FFonctions;
};

}  // namespace calvane
