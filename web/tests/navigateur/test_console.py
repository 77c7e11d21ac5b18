#!/usr/bin/env python3
"""The administration console's page in a real browser: headless Chromium drives the console of
the server (made administrable), which is connected to the stand-in data server serving the
demonstration base. What the page changes is read back from the server through the console's
own SOAP services, as any of its callers would.

    test_console.py --programme SERVEUR --donnees SERVEUR_DONNEES --configuration CONFIG_HTTP
                    --courriel SERVEUR_COURRIEL --resultats DOSSIER

The programs are those of test_navigateur.py, started and ended the same way.
"""
import argparse
import json
import pathlib
import re
import shutil
import sys
import tempfile
import unittest
import urllib.request
import xml.etree.ElementTree as ET

import test_navigateur
from selenium.webdriver.common.by import By
from test_navigateur import Attendre, Serveur

ADMINISTRABLE = '<PARAMETRESSERVICEWEBADMIN VERSION="1"><ADMINISTRABLE>1</ADMINISTRABLE></PARAMETRESSERVICEWEBADMIN>'
RACINE_CONSOLE = "/calvane/administration/serveurhttp/"


# A reply's element as a value: its items as a list, its fields as a dict, else its text.
def Valeur(element):
    enfants = list(element)
    if enfants and all(enfant.tag == "item" for enfant in enfants):
        return [Valeur(enfant) for enfant in enfants]
    if enfants:
        return {enfant.tag: Valeur(enfant) for enfant in enfants}
    if element.get("{http://schemas.xmlsoap.org/soap/encoding/}arrayType"):
        return []
    return element.text == "true" if element.text in ("true", "false") else element.text or ""


class ConsoleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.resultats = pathlib.Path(test_navigateur.ARGUMENTS.resultats)
        shutil.rmtree(cls.resultats, ignore_errors=True)
        cls.resultats.mkdir(parents=True)
        cls.racine = pathlib.Path(tempfile.mkdtemp(prefix="calvane-console."))
        cls.processus = []
        cls.log = []
        try:
            test_navigateur.OptionsSansService()
            cls.serveur = Serveur(cls.racine, "console", False, cls.processus, courriel=True, sections=ADMINISTRABLE)

            # The console does not listen when one of its files is not as declared.
            def Ecoute():
                try:
                    urllib.request.urlopen(cls.Url(cls, "index.html"), timeout=test_navigateur.DELAI).close()
                    return True
                except OSError:
                    return False

            Attendre(Ecoute, "la console n'écoute pas : ses fichiers ont-ils leurs valeurs de contrôle ?")
            # The same browser as the spaces' suite, with a profile of its own.
            cls.navigateur, cls.service = test_navigateur.NavigateurTest.NouveauNavigateur.__func__(cls, "profil")
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        navigateur = getattr(cls, "navigateur", None)
        if navigateur is not None:
            try:
                cls.log.extend(navigateur.get_log("browser"))
                navigateur.quit()
            finally:
                cls.service.stop()
        with open(cls.resultats / "navigateur.log", "w", encoding="utf-8") as fichier:
            for entree in cls.log:
                fichier.write(json.dumps(entree, ensure_ascii=False) + "\n")
        for processus in reversed(cls.processus):
            processus.Arreter()
        for nom in ("console-donnees.erreurs", "console.erreurs"):
            if (cls.racine / nom).exists():
                shutil.copy(cls.racine / nom, cls.resultats / nom)
        if test_navigateur.os.environ.get("CALVANE_GARDER_DOSSIER") != "1":
            shutil.rmtree(cls.racine, ignore_errors=True)

    def tearDown(self):
        self.navigateur.save_screenshot(str(self.resultats / (self.id().split(".")[-1] + ".png")))
        # Every case leaves the spaces published, as the others expect them.
        if not self.Soap("EtatServeurHttp", "GetInfosEtatServeurHttp")["Actif"]:
            self.Soap("PublicationServeur", "Publier")

    def Url(self, page):
        return "http://127.0.0.1:%d%s%s" % (self.serveur.port_console, RACINE_CONSOLE, page)

    # An rpc/encoded call of the console's service from this machine, as its own callers make
    # it: the reply's return value (a dict for a record), or the fault's text.
    def Soap(self, service, operation, parametres=""):
        espace = "urn:CvSvcAdminServeurHttp-Port" + service
        enveloppe = (
            '<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"'
            ' soap:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><soap:Body><ns:%s xmlns:ns="%s">%s</ns:%s>'
            "</soap:Body></soap:Envelope>" % (operation, espace, parametres, operation))
        requete = urllib.request.Request(self.Url(service), data=enveloppe.encode(), headers={
            "Content-Type": "text/xml; charset=utf-8", "SOAPAction": '"%s#%s"' % (espace, operation)})
        with urllib.request.urlopen(requete, timeout=test_navigateur.DELAI) as reponse:
            document = ET.fromstring(reponse.read())
        faute = document.find(".//faultstring")
        if faute is not None:
            return {"faute": faute.text}
        corps = document.find("{http://schemas.xmlsoap.org/soap/envelope/}Body")
        retour = list(list(corps)[0])
        return Valeur(retour[0]) if retour else None

    def ErreursScripts(self):
        entrees = self.navigateur.get_log("browser")
        self.log.extend(entrees)
        return [entree["message"] for entree in entrees if entree["level"] == "SEVERE"
                and entree.get("source") in ("javascript", "console-api", "network")]

    def Script(self, texte, *arguments):
        return self.navigateur.execute_script(texte, *arguments)

    def Texte(self, identifiant):
        return self.Script("var e = document.getElementById(arguments[0]); return e ? e.textContent : null;",
                           identifiant)

    # The console opened anew, once its first tab is read from the server.
    def Ouvrir(self):
        self.navigateur.get(self.Url("index.html"))
        Attendre(lambda: self.Script("var p = document.querySelector('#id_page > .Contenu');"
                                     "return p && p.getAttribute('data-chargee') === '1';"),
                 "la console ne montre pas sa page : " + self.Script("return document.body.innerText;"))

    def Onglet(self, nom):
        self.navigateur.find_element(By.ID, "id_onglet_" + nom).click()
        Attendre(lambda: self.Script("var p = document.getElementById('id_page_' + arguments[0]);"
                                     "return p && p.getAttribute('data-chargee') === '1';", nom),
                 "l'onglet %s ne s'affiche pas" % nom)

    def Saisir(self, identifiant, valeur):
        champ = self.navigateur.find_element(By.ID, identifiant)
        champ.clear()
        champ.send_keys(valeur)

    def Cliquer(self, identifiant):
        self.navigateur.find_element(By.ID, identifiant).click()

    # The text of the message line once the page has written one.
    def Message(self):
        return Attendre(lambda: self.Script(
            "var m = document.querySelector('#id_message .Message');"
            "return m ? [m.textContent, m.classList.contains('erreur')] : null;"), "la console ne dit rien")

    def Publication(self, publier):
        attendu = "Base publiée" if publier else "Non publiée"
        if self.Texte("id_publication") != attendu:
            self.Cliquer("id_commande_publication")
        Attendre(lambda: self.Texte("id_publication") == attendu, "la publication ne devient pas : " + attendu)
        # The banner follows the server's state before the tab's page is read again: its fields
        # are there once that page is.
        Attendre(lambda: self.Script("var p = document.querySelector('#id_page > .Contenu');"
                                     "return p && p.getAttribute('data-chargee') === '1';"),
                 "la page ne se montre plus après la publication")

    def test_la_console_montre_l_etat_et_la_surveillance_du_serveur(self):
        self.Ouvrir()
        self.assertEqual(self.ErreursScripts(), [])
        # The texts are the server's own, never the keys of its texts script.
        self.assertEqual(self.Texte("id_publication"), "Base publiée")
        self.assertEqual(self.Texte("id_commande_publication"), "Arrêter la publication")
        self.assertEqual(self.Script("return Array.prototype.map.call(document.querySelectorAll('#id_onglets button'),"
                                     " function (b) { return b.textContent; }).slice(0, 3);"),
                         ["Paramètres de publication", "Intégration dans un ENT", "Paramètres de sécurité"])
        # The base's name as the data server announced the base it serves (the stand-in's "Base").
        self.assertEqual(self.Texte("id_base"), "Base")
        version = self.Soap("EtatServeurHttp", "GetInfosVersion")
        self.assertTrue(self.Texte("id_version").startswith(
            "%s.%s.%s.%s" % (version["NoVersion"], version["NoSousVersion"], version["NoRelease"],
                             version["NoSousRelease"])), self.Texte("id_version"))
        self.Onglet("surveillance")
        lignes = dict(self.Script(
            "return Array.prototype.map.call(document.querySelectorAll('#id_surveillance tr'),"
            " function (l) { return [l.getAttribute('data-nom'), l.querySelector('td').textContent]; });"))
        self.assertEqual((lignes.get("CONNECTEAUSERVEUR"), lignes.get("BASECHARGEE"), lignes.get("SITEPUBLIE")),
                         ("true", "true", "true"), lignes)
        # The process's size is the peak of what it holds (its resident peak, which only grows),
        # as the system reads it before and after the call; not its reservations of addresses.
        statut = pathlib.Path("/proc/%d/status" % self.serveur.processus.processus.pid)
        pic = lambda: int(re.search(r"^VmHWM:\s+(\d+) kB$", statut.read_text(), re.M).group(1)) * 1024
        avant = pic()
        taille = int(re.search(r"<TAILLEPROCESSUS>(\d+)</TAILLEPROCESSUS>",
                               self.Soap("SurveillanceServeurHttp", "GetInformations")).group(1))
        self.assertTrue(avant <= taille <= pic(), (avant, taille, statut.read_text()))
        # Stopped from the page, the state and the supervision say so; published again, too.
        self.Publication(False)
        self.assertEqual(self.Texte("id_commande_publication"), "Publier la base")
        self.assertFalse(self.Soap("EtatServeurHttp", "GetInfosEtatServeurHttp")["Actif"])
        self.Onglet("surveillance")
        self.assertIn("<SITEPUBLIE>false</SITEPUBLIE>", self.Soap("SurveillanceServeurHttp", "GetInformations"))
        self.assertEqual(self.Script("return document.querySelector('#id_surveillance tr[data-nom=SITEPUBLIE] td').textContent;"),
                         "false")
        self.Publication(True)
        self.assertTrue(self.Soap("EtatServeurHttp", "GetInfosEtatServeurHttp")["Actif"])
        # Stopped and started by another caller, the state shown follows at the next tab.
        for operation, attendu in (("Arreter", "Non publiée"), ("Publier", "Base publiée")):
            self.assertIsNone(self.Soap("PublicationServeur", operation))
            self.Onglet("publication")
            self.assertEqual(self.Texte("id_publication"), attendu)
        self.assertEqual(self.ErreursScripts(), [])

    # Every tab shows what the server answers, published or not, without a script error, a
    # fault or a text missing (a key of the texts script, or nothing, in its place).
    def test_chaque_onglet_s_affiche_avec_les_textes_du_serveur(self):
        onglets = ["publication", "ent", "securite", "messagerie", "connexions", "surveillance", "journaux"]
        self.Ouvrir()
        for publie in (True, False):
            self.Publication(publie)
            for onglet in onglets:
                with self.subTest(onglet=onglet, publie=publie):
                    self.Onglet(onglet)
                    texte = self.Script("return document.body.innerText;")
                    self.assertEqual(self.ErreursScripts(), [])
                    self.assertIsNone(self.Script("var m = document.querySelector('#id_message .Message');"
                                                  "return m ? m.textContent : null;"), texte)
                    self.assertNotRegex(texte, r"\b(undefined|null|NaN)\b|\b(page[A-Z]\w*|fenetre\w+|console|zoneInfos\w*)\.\w", texte)
                    vides = self.Script(
                        "return Array.prototype.filter.call(document.querySelectorAll('#id_page label, #id_page legend,"
                        " #id_page button'), function (e) { return e.textContent.trim() === ''; }).length;")
                    self.assertEqual(vides, 0, texte)
        self.Publication(True)

    # A setting typed in a tab is what the server then holds, and what the page shows again
    # once it is loaded anew. The CAS settings change while nothing is published; the CAS
    # addresses that the server deduces from its address follow it.
    def test_un_reglage_saisi_dans_la_console_est_celui_que_le_serveur_tient(self):
        cas = [
            ("messagerie", "id_smtp_NomExpediteur", "Secrétariat du collège", "ParametresMessagerie",
             "GetParametresMessagerie", "NomExpediteur", True, ()),
            ("messagerie", "id_smtp_PortTcpServeur", "2525", "ParametresMessagerie", "GetParametresMessagerie",
             "PortTcpServeur", True, ()),
            ("ent", "id_nom_ent", "portail.ent", "PublicationENT", "GetInfosENT", "NomIdentifiantENT", True, ()),
            ("ent", "id_port_public_ws_ent", "8443", "PublicationENT", "GetInfosENT", "PortPublicWSENT", True, ()),
            ("publication", "id_adresse_publique", "http://college.demo/calvane", "PublicationServeur",
             "GetInfosPublication", "AdressePublique", True, ()),
            ("securite", "id_tentatives", "7", "GestionSecurite", "GetInfosSecurite",
             "NbrTentativesAvantBlacklist", True, ()),
            ("securite", "id_expiration", "45", "GestionSecurite", "GetInfosSecurite", "DureeExpirationSession",
             False, ()),
            ("ent", "id_url_serveur_cas", "https://cas.college.demo/cas", "GestionCAS", "GetParametresCAS",
             "URLServeurCAS", False, ("URLAuthentificationCAS", "URLValidationCAS")),
        ]
        valider = {"messagerie": "id_valider_messagerie", "ent": "id_valider_ent",
                   "publication": "id_valider_publication", "securite": "id_valider_securite"}
        for onglet, champ, valeur, service, lecture, element, publie, suivent in cas:
            with self.subTest(champ=champ):
                avant = self.Soap(service, lecture)
                self.assertNotEqual(avant[element], valeur)
                self.Ouvrir()
                self.Publication(publie)
                self.Onglet(onglet)
                self.Saisir(champ, valeur)
                self.Cliquer("id_valider_cas" if champ.endswith("_cas") else valider[onglet])
                self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
                apres = self.Soap(service, lecture)
                self.assertEqual(apres[element], valeur)
                # Nothing else of the record moved.
                garde = lambda valeurs: {k: v for k, v in valeurs.items() if k != element and k not in suivent}
                self.assertEqual(garde(apres), garde(avant))
                self.Ouvrir()
                self.Onglet(onglet)
                self.assertEqual(self.Script("return document.getElementById(arguments[0]).value;", champ), valeur)
        self.Publication(True)
        self.assertEqual(self.ErreursScripts(), [])

    # The privileged addresses are added and removed while nothing is published; the server
    # holds them sorted, and the page shows them so.
    def test_les_adresses_privilegiees_s_ajoutent_et_s_enlevent_hors_publication(self):
        self.Ouvrir()
        self.Publication(True)
        self.Onglet("securite")
        self.assertFalse(self.navigateur.find_element(By.ID, "id_ajouter_adresse").is_enabled())
        self.Publication(False)
        self.Onglet("securite")
        for adresse in ("192.168.1.20", "10.0.0.5"):
            self.Saisir("id_nouvelle_adresse", adresse)
            self.Cliquer("id_ajouter_adresse")
            self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
        liste = lambda: self.Script("return Array.prototype.map.call(document.querySelectorAll('#id_adresses_privilegiees li'),"
                                    " function (l) { return l.firstChild.textContent.trim(); });")
        attendues = self.Soap("GestionSecurite", "GetInfosSecurite")["ListeIPAdressesPrivilegiees"]
        self.assertEqual(sorted(attendues), ["10.0.0.5", "192.168.1.20"])
        self.assertEqual(liste(), attendues)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_adresses_privilegiees li button").click()
        self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
        self.assertEqual(self.Soap("GestionSecurite", "GetInfosSecurite")["ListeIPAdressesPrivilegiees"], attendues[1:])
        self.assertEqual(liste(), attendues[1:])
        self.Publication(True)
        self.assertEqual(self.ErreursScripts(), [])

    # A CAS address that cannot be one is refused in the console's words before anything is sent.
    def test_une_adresse_cas_invalide_est_refusee_sans_rien_envoyer(self):
        cas = [
            ("id_url_serveur_cas", "cas.college.demo", "L'URL doit commencer par http:// ou https://"),
            ("id_url_login_perso", "https://cas.college.demo/entree", "L'URL d'authentification doit se terminer par /login"),
            ("id_url_validation_perso", "https://cas.college.demo/valider",
             "L'URL de validation doit se terminer par /serviceValidate"),
        ]
        avant = self.Soap("GestionCAS", "GetParametresCAS")
        self.Ouvrir()
        self.Publication(False)
        for champ, valeur, message in cas:
            with self.subTest(champ=champ):
                self.Onglet("ent")
                self.Saisir(champ, valeur)
                self.Cliquer("id_valider_cas")
                self.assertEqual(self.Message(), [message, True])
                self.assertEqual(self.Soap("GestionCAS", "GetParametresCAS"), avant)
        self.Publication(True)
        self.assertEqual(self.ErreursScripts(), [])

    # A number that the server would not read, beside other settings of the same form, is told
    # in the server's words before anything is sent: none of the form's settings is applied.
    def test_un_nombre_refuse_n_applique_rien_du_formulaire(self):
        cas = [
            ("id_expiration", "-5", "Nombre incorrect : -5"),
            ("id_expiration", "4294967296", "Nombre incorrect : 4294967296"),
            ("id_tentatives", "", "Nombre incorrect : "),
        ]
        avant = self.Soap("GestionSecurite", "GetInfosSecurite")
        self.Ouvrir()
        self.Publication(True)
        for champ, valeur, message in cas:
            with self.subTest(champ=champ, valeur=valeur):
                self.Onglet("securite")
                # The settings sent before the number, changed too.
                self.Cliquer("id_quarantaine")
                self.Script("document.getElementById('id_duree_suspension').value = arguments[0];",
                            str((int(avant["DureeQuarantaine"]) + 2) % 7))
                self.Saisir(champ, valeur)
                self.Cliquer("id_valider_securite")
                self.assertEqual(self.Message(), [message, True])
                self.assertEqual(self.Soap("GestionSecurite", "GetInfosSecurite"), avant)
        self.assertEqual(self.ErreursScripts(), [])

    # How the spaces recognise a CAS user, typed in its window, is what the server then holds
    # (the school's number in the school base) and what the window shows again.
    def test_l_identification_des_utilisateurs_cas_saisie_est_celle_que_le_serveur_tient(self):
        avant = self.Soap("GestionCAS", "GetParametresCAS")
        self.Ouvrir()
        self.Publication(False)
        self.Onglet("ent")
        self.Cliquer("id_parametres_identification_cas")
        self.Saisir("id_cas_GE_Espace_Parent", "National_2;Parents")
        self.Saisir("id_cas_AUC_Nom", "sn")
        self.Saisir("id_cas_numero", "0751234A")
        self.Script("document.getElementById('id_cas_mode').value = 'MPC_RefuserAcces';")
        self.Cliquer("id_cas_attribut")
        self.Cliquer("id_valider_identification_cas")
        self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
        apres = self.Soap("GestionCAS", "GetParametresCAS")
        categories = {c["Espace"]: c["Categories"] for c in apres["CorrespondancesEspacesCategories"]}
        self.assertEqual(categories["GE_Espace_Parent"], "National_2;Parents")
        self.assertEqual({c["Espace"]: c["Categories"] for c in avant["CorrespondancesEspacesCategories"]
                          if c["Espace"] != "GE_Espace_Parent"},
                         {e: c for e, c in categories.items() if e != "GE_Espace_Parent"})
        self.assertEqual({a["Genre"]: a["Nom"] for a in apres["AttributsCAS"]},
                         dict({a["Genre"]: a["Nom"] for a in avant["AttributsCAS"]}, AUC_Nom="sn"))
        self.assertEqual((apres["ModePremiereConnexion"], apres["UtiliserAttributLogin"]), ("MPC_RefuserAcces", True))
        self.assertEqual(self.Soap("GestionCAS", "GetNumeroEtablissement"), "0751234A")
        self.Ouvrir()
        self.Onglet("ent")
        self.assertEqual(self.Script("return ['id_cas_GE_Espace_Parent', 'id_cas_AUC_Nom', 'id_cas_numero', 'id_cas_mode']"
                                     ".map(function (i) { return document.getElementById(i).value; })"
                                     ".concat([document.getElementById('id_cas_attribut').checked]);"),
                         ["National_2;Parents", "sn", "0751234A", "MPC_RefuserAcces", True])
        # A search by the product's identifier without a recipient for the export is refused in
        # the console's words, and nothing is sent.
        self.Cliquer("id_parametres_identification_cas")
        self.Script("document.getElementById('id_cas_mode').value = 'MPC_ChercherParIdProduit';"
                    "document.getElementById('id_cas_destinataire').value = 'DEC_Aucun';")
        self.Cliquer("id_valider_identification_cas")
        self.assertEqual(self.Message(), ["Le destinataire ne doit pas être vide.", True])
        self.assertEqual(self.Soap("GestionCAS", "GetParametresCAS"), apres)
        self.Publication(True)
        self.assertEqual(self.ErreursScripts(), [])

    # The automatic update typed in its tab is what the server's update client stores (the
    # server sends none back: the tab always starts from nothing).
    def test_la_mise_a_jour_saisie_est_celle_que_le_client_de_mise_a_jour_garde(self):
        cas = [
            (True, "04:07", True, {"MajAutomatique": "-1", "HeureMaj": "247", "MajDemarrage": "-1"}),
            (False, "02:30", False, {"MajAutomatique": "0", "HeureMaj": "150", "MajDemarrage": "0"}),
        ]
        stockage = self.serveur.dossier / "donnees" / "Serveurs" / "Essai" / "ParametresMaj.xcfg"
        for active, heure, demarrage, attendu in cas:
            with self.subTest(heure=heure):
                self.Ouvrir()
                self.Onglet("connexions")
                for identifiant, coche in (("id_maj_active", active), ("id_maj_demarrage", demarrage)):
                    if self.navigateur.find_element(By.ID, identifiant).is_selected() != coche:
                        self.Cliquer(identifiant)
                self.Script("document.getElementById('id_maj_heure').value = arguments[0];", heure)
                self.Cliquer("id_valider_maj")
                self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
                valeurs = ET.fromstring(stockage.read_text(encoding="utf-8")).find("TypeParamClientSvcMajV1").attrib
                self.assertEqual({cle: valeurs.get(cle) for cle in attendu}, attendu, valeurs)
        self.assertEqual(self.ErreursScripts(), [])

    # The protocol and the listening address typed while nothing is published are what the
    # server's settings then hold; the spaces publish again on them.
    def test_le_protocole_et_l_adresse_d_ecoute_saisis_sont_ceux_des_reglages(self):
        reglages = self.serveur.dossier / "donnees" / "Serveurs" / "Essai" / "ServeurHttpCalvane.xcfg"
        publication = lambda: ET.fromstring(reglages.read_text(encoding="utf-8")).find(
            "PARAMETRESSERVEURHTTPESPACES/PUBLICATION")
        cas = [("true", "127.0.0.1", "true"), ("false", "", "false")]
        self.Ouvrir()
        self.Publication(False)
        for protocole, adresse, attendu in cas:
            with self.subTest(protocole=protocole):
                self.Onglet("publication")
                self.Script("document.getElementById('id_protocole').value = arguments[0];", protocole)
                if adresse:
                    self.Saisir("id_interface_ecoute", adresse)
                self.Cliquer("id_valider_publication")
                self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
                self.assertEqual(publication().findtext("HTTPS"), attendu)
                # An empty field keeps the address.
                self.assertEqual(publication().findtext("INTERFACEECOUTE"), "127.0.0.1")
        self.Publication(True)
        with urllib.request.urlopen(self.serveur.Url("eleve"), timeout=test_navigateur.DELAI) as reponse:
            self.assertEqual(reponse.status, 200)
        self.assertEqual(self.ErreursScripts(), [])

    # The rich clients' external address set in the console is what the parameter files that
    # the publication tab links to then give (the port kept to its digits).
    def test_l_adresse_des_clients_lourds_est_celle_des_fichiers_de_parametres(self):
        self.Ouvrir()
        self.Onglet("connexions")
        self.Saisir("id_cl_designation", "Collège")
        self.Saisir("id_cl_adresse", "calvane.college.demo")
        self.Saisir("id_cl_port", "160 01")
        self.Cliquer("id_valider_client_lourd")
        self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
        self.Onglet("publication")
        lien = Attendre(lambda: self.Script(
            "var a = document.querySelector('#id_installations a[data-operation=GetURLInstallCalvaneClientPreConfigure]');"
            "return a ? a.href : null;"), "le lien des paramètres du client ne s'affiche pas")
        with urllib.request.urlopen(lien, timeout=test_navigateur.DELAI) as reponse:
            self.assertEqual(reponse.read().decode("utf-8"), "Serveur=Collège:calvane.college.demo:16001")
        self.assertEqual(self.ErreursScripts(), [])

    # The mail password is never shown; saved with its field left empty, it stays stored.
    def test_le_mot_de_passe_de_la_messagerie_ne_revient_pas_et_reste_garde(self):
        self.Ouvrir()
        self.Onglet("messagerie")
        self.Saisir("id_smtp_MotDePasse", "Secret1")
        self.Cliquer("id_valider_messagerie")
        self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
        self.assertEqual(self.Script("return document.getElementById('id_smtp_MotDePasse').value;"), "")
        self.assertEqual(self.Soap("ParametresMessagerie", "GetParametresMessagerie")["MotDePasse"], "")
        # The page keeps nothing of it.
        self.assertEqual(self.Script("return JSON.stringify(localStorage) + JSON.stringify(sessionStorage)"
                                     " + document.cookie;"), "{}{}")
        stockage = self.serveur.dossier / "donnees" / "QuelmSorbalint" / "CALVANE" / "Commun" / "Config.xcfg"
        chiffre = re.search(r"<MotDePasseChiffre>([^<]+)</MotDePasseChiffre>", stockage.read_text(encoding="utf-8"))
        self.assertIsNotNone(chiffre, stockage.read_text(encoding="utf-8"))
        self.Onglet("messagerie")
        self.Cliquer("id_valider_messagerie")
        self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
        self.assertIn("<MotDePasseChiffre>%s</MotDePasseChiffre>" % chiffre.group(1), stockage.read_text(encoding="utf-8"))

    # The server takes the data server's address and port as they come: the section says when
    # one is missing and sends nothing; given both, an empty login and password keep the stored ones.
    def test_la_connexion_du_service_sans_adresse_ou_port_n_envoie_rien(self):
        reglages = self.serveur.dossier / "donnees" / "Serveurs" / "Essai" / "ServeurHttpCalvane.xcfg"
        section = lambda: ET.fromstring(reglages.read_text(encoding="utf-8")).find("PARAMETRESSERVICENT")
        adresse, port = section().findtext("ADRESSEIPSERVEUR"), section().findtext("PORTTCPSERVEUR")
        self.assertIsNone(self.Soap("ParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient",
                                    "<AParametres><Adresse>%s</Adresse><Port>%s</Port><Login>superviseur</Login>"
                                    "<MotDePasse>Secret3</MotDePasse></AParametres>" % (adresse, port)))
        avant = ET.tostring(section())
        self.assertNotIn(b"Secret3", avant)
        self.assertNotEqual(section().findtext("MOTDEPASSE") or "", "")
        self.Ouvrir()
        for adresse_saisie, port_saisi in (("", port), (adresse, ""), (" ", " ")):
            with self.subTest(adresse=adresse_saisie, port=port_saisi):
                self.Onglet("connexions")
                self.Saisir("id_nt_adresse", adresse_saisie)
                self.Saisir("id_nt_port", port_saisi)
                self.Cliquer("id_valider_nt")
                self.assertEqual(self.Message(), ["L'adresse et le port du serveur CALVANE sont nécessaires.", True])
                self.assertEqual(ET.tostring(section()), avant)
        self.Onglet("connexions")
        self.Saisir("id_nt_adresse", adresse)
        self.Saisir("id_nt_port", port)
        self.Cliquer("id_valider_nt")
        self.assertEqual(self.Message(), ["Les paramètres sont enregistrés.", False])
        self.assertEqual(ET.tostring(section()), avant)
        self.assertEqual(self.ErreursScripts(), [])

    # A port the server refuses is told with its own words, and the port stays.
    def test_un_port_refuse_est_dit_avec_les_mots_du_serveur(self):
        cas = [
            (False, "70000", "Le port doit être un nombre de 1 à 65535."),
            (False, "0", "Le port doit être un nombre de 1 à 65535."),
            (False, "80a", "Le port doit être un nombre de 1 à 65535."),
            (True, "8090", "Modification impossible"),
        ]
        reglages = self.serveur.dossier / "donnees" / "Serveurs" / "Essai" / "ServeurHttpCalvane.xcfg"
        port = "<PORT>%d</PORT>" % self.serveur.port
        for publie, valeur, message in cas:
            with self.subTest(port=valeur, publie=publie):
                self.Ouvrir()
                self.Publication(publie)
                self.Saisir("id_port_publication", valeur)
                self.Cliquer("id_valider_publication")
                self.assertEqual(self.Message(), [message, True])
                self.assertIn(port, reglages.read_text(encoding="utf-8"))
        self.Publication(True)
        self.assertEqual(self.ErreursScripts(), [])

    # A journal switched on from the page records the console's calls; its file is listed,
    # read and deleted in the page.
    def test_un_journal_active_depuis_la_console_se_lit_et_s_efface_dans_la_page(self):
        self.Ouvrir()
        self.Onglet("journaux")
        etat = lambda: self.Script("var e = document.querySelector('#id_journaux tr[data-journal=Console_Traces]"
                                   " .EtatJournal'); return e ? e.textContent : null;")
        self.assertEqual(etat(), "Le journal est désactivé.")
        self.Cliquer("id_basculer_Console_Traces")
        Attendre(lambda: etat() == "Le journal est activé.", "le journal ne s'active pas : " + str(etat()))
        try:
            self.Onglet("surveillance")
            self.Onglet("journaux")
            self.Cliquer("id_journal_Console_Traces")
            Attendre(lambda: self.Script("var z = document.getElementById('id_fichiers_journal');"
                                         "return z && z.getAttribute('data-chargee') === '1';"), "les fichiers ne s'affichent pas")
            self.navigateur.find_element(By.CSS_SELECTOR, "#id_liste_fichiers button").click()
            contenu = Attendre(lambda: self.Texte("id_contenu_journal"), "le fichier ne se lit pas")
            self.assertIn("GetInformations", contenu)
            self.assertIn("POST /SurveillanceServeurHttp", contenu)
        finally:
            self.Onglet("journaux")
            self.Cliquer("id_basculer_Console_Traces")
            Attendre(lambda: etat() == "Le journal est désactivé.", "le journal ne se désactive pas")
        # Switched off, its file is deleted from the page: the server lists none.
        self.Cliquer("id_journal_Console_Traces")
        Attendre(lambda: self.Script("var z = document.getElementById('id_fichiers_journal');"
                                     "return z && z.getAttribute('data-chargee') === '1';"), "les fichiers ne s'affichent pas")
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_liste_fichiers li button + button").click()
        Attendre(lambda: self.Script("var m = document.querySelector('#id_fichiers_journal .Message');"
                                     "return m && m.textContent === 'Aucun fichier trouvé';"), "le fichier n'est pas effacé")
        with urllib.request.urlopen(self.Url("log.html?n=Console_Traces"), timeout=test_navigateur.DELAI) as reponse:
            self.assertIn("Aucun fichier trouvé", reponse.read().decode())
        self.assertEqual(self.ErreursScripts(), [])


def main():
    lecteur = argparse.ArgumentParser()
    for option in ("--programme", "--donnees", "--configuration", "--courriel", "--resultats"):
        lecteur.add_argument(option, required=True)
    test_navigateur.ARGUMENTS, reste = lecteur.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + reste, verbosity=2)


if __name__ == "__main__":
    main()
