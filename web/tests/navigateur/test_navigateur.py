#!/usr/bin/env python3
"""The web client in a real browser: headless Chromium drives the pupils', parents' and
teachers' pages of the server, which is connected to the stand-in data server serving the
demonstration base, over HTTP (AES and compression) and over HTTPS (plain payloads).

    test_navigateur.py --programme SERVEUR --donnees SERVEUR_DONNEES --configuration CONFIG_HTTP
                       --courriel SERVEUR_COURRIEL --resultats DOSSIER [--lot RANG/NOMBRE]

Every program runs as a child process on free loopback ports and is ended by its process id, at
the run's date (horloge_essai.py), the browser too.
The screenshots and the browser's log stay in DOSSIER after the run. With --lot, the run takes
only the cases whose rank in the names' order is RANG modulo NOMBRE, with programs and a browser
of its own: the lots of one suite run side by side.
"""
import argparse
import base64
import datetime
import json
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

import horloge_essai
from lecteur_ical import LireCalendrier
from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

ARGUMENTS = None
# Bound a failure only: every wait ends as soon as its condition holds. The programs' start
# (the sanitized build writes the demonstration base first) gets longer on a busy machine.
DELAI = 60
DELAI_DEMARRAGE = 600

COMPTES = {
    "eleve": ("lea.petit", "Demo1"),
    "parent": ("paul.petit", "Demo2"),
    "professeur": ("jean.dupont", "Demo3"),
    "viescolaire": ("claire.martin", "Demo4"),
    "entreprise": ("marc.leroy", "Demo8"),
    "mobile.eleve": ("lea.petit", "Demo1"),
    "mobile.parent": ("paul.petit", "Demo2"),
    "mobile.professeur": ("jean.dupont", "Demo3"),
}

def PortLibre():
    with socket.socket() as prise:
        prise.bind(("127.0.0.1", 0))
        return prise.getsockname()[1]


# Most conditions hold within a few milliseconds of the first look: the looks come 5 ms apart,
# then further apart up to 50 ms, so that a short wait is not rounded up to a long one and a long
# one does not keep the browser busy answering.
def Attendre(condition, message, delai=DELAI):
    fin = time.monotonic() + delai
    pause = 0.005
    while True:
        resultat = condition()
        if resultat:
            return resultat
        if time.monotonic() > fin:
            raise AssertionError(message)
        time.sleep(pause)
        pause = min(pause * 2, 0.05)


class Processus:
    """A child process at the run's date (or at ADecalage's), ended by its id; its output in files
    of the run's folder."""

    def __init__(self, nom, commande, dossier, env=None, decalage=horloge_essai.DECALAGE):
        self.sortie = dossier / (nom + ".sortie")
        self.erreurs = dossier / (nom + ".erreurs")
        with open(self.sortie, "wb") as sortie, open(self.erreurs, "wb") as erreurs:
            self.processus = subprocess.Popen(
                commande, stdout=sortie, stderr=erreurs, stdin=subprocess.DEVNULL,
                env=horloge_essai.EnvironnementProgramme(env, decalage, commande[0]))

    def Vivant(self):
        return self.processus.poll() is None

    def Arreter(self):
        if self.Vivant():
            os.kill(self.processus.pid, 15)
            try:
                self.processus.wait(20)
            except subprocess.TimeoutExpired:
                os.kill(self.processus.pid, 9)
                self.processus.wait()


class Serveur:
    """The server with its own folders, publishing the spaces on a free port; with courriel, the
    school's mail settings name a stand-in mail server that keeps each mail in self.courriels.
    Its programs run at the run's date, or at ADecalage's (horloge_essai.DecalagePour)."""

    def __init__(self, racine, nom, https, processus, options=(), courriel=False, sections="",
                 decalage=horloge_essai.DECALAGE):
        self.dossier = racine / nom
        self.decalage = decalage
        self.journal_donnees = racine / (nom + "-donnees.journal")
        donnees = Processus(
            nom + "-donnees",
            [ARGUMENTS.donnees, "--base-demo", "--base-demo-radar-et-deplacements", "--base-demo-vie-scolaire", "--base-demo-menus-et-actualites",
             "--base-demo-remplacement", "--base-demo-creneaux-libres", "--base-demo-dossiers",
             "--base-demo-suivi-pluriannuel", "--base-demo-rencontres", "--base-demo-autres-rencontres",
             "--base-demo-orientations",
             "--base-demo-qcm", str(racine / (nom + "-qcm")), "--base-demo-execution-qcm", "--base-demo-infos-medicales",
             "--mot-de-passe-etendu", "",
             "--journal", str(self.journal_donnees)] + list(options),
            racine, decalage=decalage)
        processus.append(donnees)

        def Annonce():
            if not donnees.Vivant():
                raise AssertionError("le serveur de données s'est arrêté : " + donnees.erreurs.read_text(errors="replace"))
            lignes = donnees.sortie.read_text(errors="replace").splitlines()
            valeurs = dict(ligne.split(" ", 1) for ligne in lignes if " " in ligne)
            return valeurs if "VERSION" in valeurs and "PORT" in valeurs else None

        annonce = Attendre(Annonce, "le serveur de données ne répond pas", DELAI_DEMARRAGE)
        port_donnees, version = int(annonce["PORT"]), annonce["VERSION"]
        self.port = PortLibre()
        self.schema = "https" if https else "http"
        env = dict(os.environ)
        for variable in ("CALVANE_SERVICE", "CALVANE_TABLE_SERVICES"):
            env.pop(variable, None)
        env.update(
            CALVANE_DOSSIER_CONFIG=str(self.dossier / "config"),
            CALVANE_DOSSIER_DONNEES_PROGRAMME=str(self.dossier / "donnees"),
            CALVANE_DOSSIER_DONNEES_APPLICATION=str(self.dossier / "application"),
            CALVANE_RUN_DIR=str(self.dossier / "run"),
        )
        serveur = self.dossier / "donnees" / "Serveurs" / "Essai"
        serveur.mkdir(parents=True)
        if https:
            # A self-signed pair made now, bound to the port, and the prefix reserved.
            paire = self.dossier / "paire.pem"
            subprocess.run(
                ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                 "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
                 "-addext", "extendedKeyUsage=serverAuth",
                 "-keyout", str(self.dossier / "cle.pem"), "-out", str(self.dossier / "certificat.pem")],
                check=True, capture_output=True, env=horloge_essai.EnvironnementProgramme(None, decalage))
            paire.write_bytes((self.dossier / "certificat.pem").read_bytes() + (self.dossier / "cle.pem").read_bytes())
            for reglage in (["--lier", "0.0.0.0:%d" % self.port, str(paire)],
                            ["--reserver", "https://+:%d/calvane/" % self.port]):
                subprocess.run([ARGUMENTS.configuration] + reglage, check=True, capture_output=True,
                               env=horloge_essai.EnvironnementProgramme(env, decalage, ARGUMENTS.configuration))
        if courriel:
            self.courriels = self.dossier / "courriels"
            envoi = Processus(nom + "-courriel", [ARGUMENTS.courriel, str(self.courriels)], racine, decalage=decalage)
            processus.append(envoi)
            port_courriel = Attendre(lambda: dict(l.split(" ", 1) for l in envoi.sortie.read_text().splitlines()
                                                  if " " in l).get("PORT"), "le serveur de courriel ne répond pas")
            commun = self.dossier / "donnees" / "QuelmSorbalint" / "CALVANE" / "Commun"
            commun.mkdir(parents=True)
            commun.chmod(0o700)
            (commun / "Config.xcfg").write_text(
                '<?xml version="1.0" encoding="UTF-8"?>\n<ROOT VERSION="%s"><ParametresSMTP VERSION="1">'
                "<NomServeur>127.0.0.1</NomServeur><PortIpServeur>%s</PortIpServeur>"
                "<NomExpediteur>Collège de la Démonstration</NomExpediteur>"
                "<AdresseExpediteur>vie.scolaire@college.demo</AdresseExpediteur><IgnorerStartTls>true</IgnorerStartTls>"
                "<TimeOut>10000</TimeOut></ParametresSMTP></ROOT>\n" % (version, port_courriel), encoding="utf-8")
        (serveur / "ServeurHttpCalvane.xcfg").write_text(
            '<?xml version="1.0" encoding="UTF-8"?>\n<ROOT VERSION="%s"><PARAMETRESSERVICENT VERSION="1">'
            "<ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR><PORTTCPSERVEUR>%d</PORTTCPSERVEUR>"
            '</PARAMETRESSERVICENT><PARAMETRESPUBLICATION VERSION="1"><OPTIONS><PUBLICATIONAUTOMATIQUE>1'
            '</PUBLICATIONAUTOMATIQUE></OPTIONS></PARAMETRESPUBLICATION><PARAMETRESSERVEURHTTPESPACES VERSION="3">'
            "<PUBLICATION><PORT>%d</PORT><INTERFACEECOUTE></INTERFACEECOUTE><HTTPS>%s</HTTPS><PREFIXE>calvane"
            "</PREFIXE><ADRESSEPUBLIC>%s://127.0.0.1:%d/calvane</ADRESSEPUBLIC></PUBLICATION>"
            "</PARAMETRESSERVEURHTTPESPACES>%s</ROOT>\n"
            % (version, port_donnees, self.port, "true" if https else "false", self.schema, self.port, sections),
            encoding="utf-8",
        )
        # The port of the server's administration console, which listens when the sections
        # make it administrable.
        self.port_console = PortLibre()
        self.nom, self.racine, self.env = nom, racine, env
        self.Lancer(processus)

    # Starts the server on its folders, which its data server keeps serving, and waits until it
    # publishes the spaces again.
    def Lancer(self, processus):
        journal = self.dossier / "donnees" / "Serveurs" / "Essai" / "Journaux" / "ServeurHttp" / "Application"
        deja = {f: f.read_text(errors="replace").count("Serveur http démarré") for f in journal.glob("*.log")}
        self.processus = Processus(
            self.nom, [ARGUMENTS.programme, "-Serveur", "Essai", "-Port", str(self.port_console)], self.racine,
            self.env, self.decalage)
        processus.append(self.processus)

        def Demarre():
            if not self.processus.Vivant():
                raise AssertionError("le serveur s'est arrêté : " + self.processus.erreurs.read_text(errors="replace"))
            return any(f.read_text(errors="replace").count("Serveur http démarré") > deja.get(f, 0)
                       for f in journal.glob("*.log"))

        Attendre(Demarre, "les espaces ne sont pas publiés", DELAI_DEMARRAGE)

    def Url(self, page):
        return "%s://127.0.0.1:%d/calvane/%s.html" % (self.schema, self.port, page)


# The option file beside the program under test that lets it start outside the service manager,
# as the suites start it; written once, by whichever suite starts first.
def OptionsSansService():
    options = pathlib.Path(ARGUMENTS.programme).parent / "Options CommunProduits_ServeurHttpCalvane_POD.xml"
    if not options.exists():
        options.write_text('<Options><Boolean nom="autoriserlancementserveursansservicent" val="-1"/></Options>\n')


class NavigateurTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.resultats = pathlib.Path(ARGUMENTS.resultats)
        shutil.rmtree(cls.resultats, ignore_errors=True)
        cls.resultats.mkdir(parents=True)
        cls.racine = pathlib.Path(tempfile.mkdtemp(prefix="calvane-navigateur."))
        cls.processus = []
        try:
            cls.Demarrer()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def Demarrer(cls):
        OptionsSansService()
        # Each server has a data server of its own, which takes one client. The HTTPS one starts
        # for the lot whose cases ask for it.
        cls.http = Serveur(cls.racine, "http", False, cls.processus)
        cls.https = None
        cls.deux_enfants = None
        cls.brevet = None
        cls.cours = None
        cls.deuxieme_trimestre = None
        cls.journal_donnees = cls.http.journal_donnees

        cls.navigateur, cls.service = cls.NouveauNavigateur("profil")
        cls.log = []

    # A browser of its own profile (its cookies and storage), and its driver's service.
    @classmethod
    def NouveauNavigateur(cls, profil):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--no-first-run",
                         "--ignore-certificate-errors", "--window-size=1280,900",
                         "--user-data-dir=" + str(cls.racine / profil)):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service("/usr/bin/chromedriver", port=PortLibre(),
                          log_path=str(cls.racine / ("chromedriver-%s.log" % profil)),
                          env=horloge_essai.EnvironnementNavigateur())
        navigateur = webdriver.Chrome(service=service, options=options)
        navigateur.set_script_timeout(DELAI)
        return navigateur, service

    @classmethod
    def tearDownClass(cls):
        navigateur = getattr(cls, "navigateur", None)
        if navigateur is not None:
            try:
                cls.LireLog()
                navigateur.quit()
            finally:
                cls.service.stop()
        with open(cls.resultats / "navigateur.log", "w", encoding="utf-8") as fichier:
            for entree in getattr(cls, "log", []):
                fichier.write(json.dumps(entree, ensure_ascii=False) + "\n")
        for processus in reversed(cls.processus):
            processus.Arreter()
        for nom in ("http-donnees.erreurs", "https-donnees.erreurs", "http.erreurs", "https.erreurs"):
            if (cls.racine / nom).exists():
                shutil.copy(cls.racine / nom, cls.resultats / nom)
        if os.environ.get("CALVANE_GARDER_DOSSIER") != "1":
            shutil.rmtree(cls.racine, ignore_errors=True)
        print("Résultats du navigateur : %s" % cls.resultats, file=sys.stderr)
        for fichier in sorted(cls.resultats.glob("*.png")):
            print("  %s" % fichier, file=sys.stderr)

    @classmethod
    def ServeurHttps(cls):
        if cls.https is None:
            cls.https = Serveur(cls.racine, "https", True, cls.processus)
        return cls.https

    @classmethod
    def LireLog(cls):
        entrees = cls.navigateur.get_log("browser")
        cls.log.extend(entrees)
        return entrees

    # The errors of the page's scripts, and the files it names that the server did not give,
    # since the last look.
    def ErreursScripts(self):
        return [
            entree["message"] for entree in self.LireLog()
            if entree["level"] == "SEVERE"
            and entree.get("source") in ("javascript", "console-api", "network")
        ]

    def Capture(self, nom):
        chemin = self.resultats / nom
        self.navigateur.save_screenshot(str(chemin))
        return chemin

    def Ouvrir(self, serveur, page):
        self.navigateur.get(serveur.Url(page))
        etat = Attendre(lambda: self.navigateur.execute_script(
            "if (document.getElementById('id_connexion')) return 'connexion';"
            "var m = document.querySelector('.Message.erreur'); return m ? m.textContent : '';"),
            "la page de connexion ne s'affiche pas")
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(etat, "connexion")

    # The texts of the messages that the page shows.
    def Message(self):
        return self.navigateur.execute_script(
            "return Array.prototype.map.call(document.querySelectorAll('.Message'),"
            " function (m) { return m.textContent; }).join(' / ');")

    def SeConnecter(self, identifiant, mot_de_passe):
        champ = self.navigateur.find_element(By.ID, "id_identifiant")
        champ.clear()
        champ.send_keys(identifiant)
        champ = self.navigateur.find_element(By.ID, "id_motdepasse")
        champ.clear()
        champ.send_keys(mot_de_passe)
        self.navigateur.find_element(By.ID, "id_seconnecter").click()

    # With APremierTrimestre, the teacher's pages of a term are on 4A's first term, the one the
    # demonstration base grades and publishes, as he would choose it on each: they open on
    # today's term, which the cases of that opening ask for with APremierTrimestre false.
    def Connecter(self, serveur, page, premier_trimestre=True):
        self.Ouvrir(serveur, page)
        self.SeConnecter(*COMPTES[page])
        etat = self.AttendreConnexion()
        self.assertEqual(etat, "espace", self.Diagnostic())
        self.AttendrePage()
        if page == "professeur" and premier_trimestre:
            self.PremierTrimestreChoisi("4A")

    # The first term of the teacher's class ALibelle chosen on each of his pages of a term, as
    # its chooser would; nothing when the set-up has no such class.
    def PremierTrimestreChoisi(self, classe):
        self.navigateur.execute_script("""
            var description = GEspace.DescriptionRessource() || {}, libelle = arguments[1];
            var classe = (description.Classe || []).filter(function (c) { return c.L === libelle; })[0];
            var premier = ((classe && classe.Periode) || []).filter(function (p) {
              return p.G === GGenrePeriodeNotation && p.L === "Trimestre 1"; })[0];
            if (premier) arguments[0].forEach(function (o) { GEspace.choixPeriode[o] = premier.N; });""",
            [12, 13, 25, 27, 30, 41, 64], classe)

    # "espace" once the space is shown, else the text of the refusal.
    def AttendreConnexion(self):
        return Attendre(lambda: self.navigateur.execute_script(
            "if (document.getElementById('id_onglets')) return 'espace';"
            "var m = document.querySelector('#id_message_connexion .Message, #div > .Message.erreur');"
            "return m ? m.textContent : '';"), "la connexion ne répond pas")

    def Diagnostic(self):
        return self.navigateur.execute_script(
            "return JSON.stringify({erreurs: GEspace && GEspace.erreurs, texte: document.body.innerText,"
            " appels: GEspace && GEspace.dialogue.journal});")

    def AttendrePage(self):
        Attendre(lambda: self.navigateur.execute_script(
            "var p = document.getElementById('id_page'); return p && p.getAttribute('data-etat') === 'pret';"),
            "la page de l'onglet ne répond pas")

    def Espace(self, expression):
        return self.navigateur.execute_script("return " + expression + ";")

    def Onglet(self, onglet):
        self.navigateur.find_element(By.ID, "id_onglet_%d" % onglet).click()
        Attendre(lambda: self.Espace("GEspace.ongletCourant") == onglet, "l'onglet n'est pas choisi")
        self.AttendrePage()

    # Cases

    # The browser and the server run at the run's moment, in its time zone, whatever the machine's
    # day: the browser's clock reads it, and the server's journal of the day is named after it.
    @unittest.skipIf(horloge_essai.A_L_HEURE_DE_LA_MACHINE, "programmes instrumentés : heure de la machine")
    def test_le_navigateur_et_le_serveur_sont_au_moment_de_l_essai(self):
        self.Ouvrir(self.http, "eleve")
        navigateur = datetime.datetime.fromtimestamp(self.Espace("Date.now()") / 1000, datetime.timezone.utc)
        ecart = navigateur.replace(tzinfo=None) - horloge_essai.Maintenant()
        self.assertLess(abs(ecart.total_seconds()), 60, (navigateur, horloge_essai.Maintenant()))
        self.assertEqual(self.Espace("new Date().getTimezoneOffset()"), 0)
        journaux = self.http.dossier / "donnees" / "Serveurs" / "Essai" / "Journaux" / "ServeurHttp" / "Application"
        self.assertIn(horloge_essai.Aujourdhui().isoformat() + ".log", [f.name for f in journaux.glob("*.log")])

    def test_chiffrement_du_client_donne_les_vecteurs_de_reference(self):
        self.Ouvrir(self.http, "eleve")
        resultats = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var c = GChiffrement;
            var cle = c.DepuisHexa("000102030405060708090A0B0C0D0E0F");
            var bloc = c.DepuisHexa("00112233445566778899AABBCCDDEEFF");
            var chiffre = c.ChiffrerBloc(bloc, cle);
            Promise.all([
              c.Chiffrer("1", "", "", false),
              c.Chiffrer("7", "ABCDEFGHIJKLMNOP", "abcdefghijklmnop", false),
              c.Dechiffrer("A2E0818881F3C1AFA58E78EC302FAEC231213F27185FCE49747A46B80E2EAC6B",
                           "ABCDEFGHIJKLMNOP", "abcdefghijklmnop", false),
              c.Dechiffrer("A2E0818881F3C1AFA58E78EC302FAEC231213F27185FCE49747A46B80E2EAC6B",
                           "ABCDEFGHIJKLMNOQ", "abcdefghijklmnop", false).then(function () { return "accepté"; },
                                                                              function () { return "refusé"; }),
              c.Chiffrer("{\\"nom\\":\\"élève\\"}", "cle", "vec", true)
            ]).then(function (r) {
              fin({un: r[0], sept: r[1], clair: r[2], mauvaiseCle: r[3], compresse: r[4],
                   fips: c.Hexa(chiffre), inverse: c.Hexa(c.DechiffrerBloc(chiffre, cle)),
                   md5: c.Hexa(c.Md5(c.Utf8("")))});
            }, function (e) { fin({erreur: String(e)}); });
        """)
        self.assertEqual(resultats.get("un"), "C4CA4238A0B923820DCC509A6F75849B3FA959B13967E0EF176069E01E23C8D7")
        self.assertEqual(resultats.get("sept"), "A2E0818881F3C1AFA58E78EC302FAEC231213F27185FCE49747A46B80E2EAC6B")
        self.assertEqual(resultats.get("clair"), "7")
        self.assertEqual(resultats.get("mauvaiseCle"), "refusé")
        self.assertEqual(resultats.get("fips"), "69C4E0D86A7B0430D8CDB78070B4C55A")
        self.assertEqual(resultats.get("inverse"), "00112233445566778899AABBCCDDEEFF")
        self.assertEqual(resultats.get("md5"), "D41D8CD98F00B204E9800998ECF8427E")
        # The browser's compressed form carries the check value of the text itself.
        self.assertTrue(resultats.get("compresse", "").startswith(
            __import__("hashlib").md5('{"nom":"élève"}cle'.encode()).hexdigest().upper()), resultats)

    def test_textes_cles_pointees_listes_et_textes_vides(self):
        self.Ouvrir(self.http, "eleve")
        textes = self.navigateur.execute_script("""
            GTraductions.add("essai.groupe.simple", "un");
            GTraductions.add("essai.liste", "a");
            GTraductions.add("essai.liste", "");
            GTraductions.add("essai.liste", "c");
            GTraductions.add("essai.vide", "");
            return [GTraductions.get("essai.groupe.simple"), GTraductions.get("essai.liste"),
                    GTraductions.get("essai.vide"), typeof GTraductions.textes.essai.groupe,
                    GMessageInformatifChargement.nombre];
        """)
        self.assertEqual(textes[:4], ["un", ["a", " ", "c"], " ", "object"])
        # The page announced each file after the first.
        self.assertGreaterEqual(textes[4], 2)

    def test_vue_generique_d_une_reponse_enregistree(self):
        self.Ouvrir(self.http, "eleve")
        vue = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherDonnees("Essai", {
              listeAbsences: {_T: 24, V: [
                {N: "A1", G: 13, L: "Absence", date: {_T: 7, V: "5/9/2026"}, justifiee: true},
                {N: "A2", G: 13, L: "Retard", date: {_T: 7, V: "07/09/2026 08:10:00"}, justifiee: false}]},
              Periode: {L: "Trimestre 1", G: 1, N: "P1"},
              infos: {nombre: 2, fin: {_T: 7, V: "03/07/2027"}}
            });
            var lignes = Array.prototype.map.call(zone.querySelectorAll("tr.LigneDonnees"), function (l) {
              return Array.prototype.map.call(l.children, function (c) { return c.textContent; });
            });
            var texte = zone.textContent;
            zone.remove();
            return {lignes: lignes, texte: texte};
        """)
        self.assertEqual(vue["lignes"], [["Absence", "05/09/2026", "oui"], ["Retard", "07/09/2026 08:10", "non"]])
        self.assertIn("Trimestre 1", vue["texte"])
        self.assertIn("03/07/2027", vue["texte"])
        self.assertNotIn("A1", vue["texte"])

    def test_les_refus_d_une_requete_deviennent_un_message(self):
        self.Ouvrir(self.http, "eleve")
        cas = [
            ({"donnees": {}, "_Signature_": {"Erreur": True, "MessageErreur": "Vos droits sont insuffisants"}},
             {"titre": "Erreur", "message": "Vos droits sont insuffisants"}),
            ({"donnees": {"Erreur": {"G": 0, "Titre": "Page indisponible", "Message": "à venir"}}},
             {"titre": "Page indisponible", "message": "à venir"}),
            ({"donnees": {"Erreur": True}}, {"titre": "Erreur", "message": ""}),
            ({"donnees": {"ListeCours": []}, "_Signature_": {"ModeExclusif": True}}, None),
            ({"donnees": {}}, None),
        ]
        for reponse, attendu in cas:
            with self.subTest(reponse=reponse):
                self.assertEqual(self.navigateur.execute_script("return GErreurReponse(arguments[0]);", reponse),
                                 attendu)

    def test_une_saisie_que_le_serveur_n_a_pas_prise_devient_un_message(self):
        self.Ouvrir(self.http, "eleve")
        exclusif = {"titre": "Saisie non enregistrée",
                    "message": "La base est momentanément en mode exclusif : réessayez plus tard."}
        cas = [
            ({"donnees": {}, "_Signature_": {"Erreur": True, "MessageErreur": "Vos droits sont insuffisants"}},
             {"titre": "Erreur", "message": "Vos droits sont insuffisants"}),
            ({"donnees": {}, "RapportSaisie": {"_erreurSaisie_": True}}, {"titre": "Erreur", "message": "refus"}),
            # The data server's reasons, the empty ones left out.
            ({"donnees": {}, "RapportSaisie": {"_erreurSaisie_": True, "_messagesErreur_": [
                "Vous n'avez pas les droits nécessaires", "", "Des ressources sont absentes (4A)."]}},
             {"titre": "Erreur", "message": "Vous n'avez pas les droits nécessaires\nDes ressources sont absentes (4A)."}),
            # Held back in exclusive mode: no report came.
            ({"donnees": {}, "_Signature_": {"ModeExclusif": True}}, exclusif),
            # Taken before the exclusive mode began: its report came with the mark.
            ({"donnees": {}, "_Signature_": {"ModeExclusif": True}, "RapportSaisie": {}}, None),
            ({"donnees": {}, "RapportSaisie": {"_messagesErreur_": ["averti"]}}, None),
            ({"donnees": {}}, None),
        ]
        for reponse, attendu in cas:
            with self.subTest(reponse=reponse):
                self.assertEqual(
                    self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');", reponse), attendu)

    def VerifierEspaceEleve(self, serveur, chiffre):
        self.Connecter(serveur, "eleve")
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Espace("GEspace.dialogue.avecAes"), chiffre)
        self.assertEqual(self.Espace("GEspace.dialogue.avecCompression"), chiffre)
        texte = self.navigateur.find_element(By.TAG_NAME, "body").text
        self.assertIn("Collège de la Démonstration", texte)
        self.assertIn("PETIT", self.navigateur.find_element(By.ID, "id_utilisateur").text)
        self.assertIn("Léa", self.navigateur.find_element(By.ID, "id_utilisateur").text)
        onglets = [b.text for b in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_onglets .Onglet")]
        self.assertIn("Accueil", onglets)
        self.assertIn("Emploi du temps", onglets)
        appels = self.Espace("GEspace.dialogue.journal")
        self.assertEqual([(a["nom"], a["ordre"]) for a in appels[:4]],
                         [("FonctionParametres", 1), ("Identification", 3), ("Authentification", 5),
                          ("Navigation", 7)])

    def test_espace_eleve_en_http_chiffre_et_compresse(self):
        self.VerifierEspaceEleve(self.http, True)
        self.Capture("eleve-http.png")

    def test_espace_eleve_en_https_en_clair(self):
        self.VerifierEspaceEleve(self.ServeurHttps(), False)
        self.Capture("eleve-https.png")

    def test_mot_de_passe_refuse_puis_accepte_dans_la_meme_session(self):
        self.Ouvrir(self.http, "eleve")
        session = self.Espace("GEspace.dialogue.session")
        self.SeConnecter("lea.petit", "Mauvais")
        message = self.AttendreConnexion()
        self.assertIn("incorrect", message)
        self.assertEqual(self.Espace("GEspace.erreurs")[-1]["code"], 9)
        # The texts script's words, on two lines, with neither markup nor the refusal's code.
        texte = self.navigateur.find_element(By.CSS_SELECTOR, "#id_message_connexion .MessageTexte").text
        self.assertEqual(texte.splitlines(), [
            "Votre identifiant ou votre mot de passe est incorrect.",
            "Pour information, la saisie du mot de passe doit respecter les minuscules et majuscules."])
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_message_connexion .MessageTitre").text,
                         "Accès refusé")
        self.Capture("eleve-refus.png")
        self.SeConnecter("lea.petit", "Demo1")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.assertEqual(self.Espace("GEspace.dialogue.session"), session)
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])

    # Each kind of refused login that the server gives ("Acces") reads as the texts script that
    # the server wrote for the space words it, with the space's name in place of its marker; a
    # kind the page does not know reads as a wrong password.
    def test_chaque_refus_de_connexion_a_le_texte_de_son_espace(self):
        cas = [
            ("parent", 1, "Votre identifiant ou votre mot de passe est incorrect.\nPour information"),
            ("parent", 2, "Vous n'avez pas accès à l'Espace Parents.\nContactez l'établissement afin qu'il mette à jour "
                          "votre profil d'autorisations."),
            ("professeur", 3, "Vous n'enseignez aucune matière accessible dans cet espace."),
            ("professeur", 4, "Vous n'avez pas les autorisations nécessaires pour accéder aux affichages liés au mode de "
                              "connexion 'Dans la classe'."),
            ("parent", 5, "Vous n'avez pas accès à l'Espace Parents.\nContactez l'établissement afin qu'il mette à jour "
                          "votre fiche de renseignements."),
            ("professeur", 6, "Vous n'avez pas accès à l'Espace Professeurs.\nContactez l'établissement"),
            ("eleve", 99, "Votre identifiant ou votre mot de passe est incorrect.\nPour information"),
        ]
        for page, genre, debut in cas:
            with self.subTest(page=page, genre=genre):
                if self.Espace("window.GEspace && GEspace.genreEspace") != {"parent": 2, "professeur": 1, "eleve": 3}[page]:
                    self.Ouvrir(self.http, page)
                texte = self.Espace(
                    "(function () { var zone = document.getElementById('id_message_connexion');"
                    " GEspace.AfficherErreur(new TErreurDialogue(9, GTexte('connexion.AccesRefuse', 'Accès refusé'),"
                    " GTexteAccesRefuse(%d, GEspace.NomEspace())), zone);"
                    " return zone.querySelector('.MessageTexte').innerText; })()" % genre)
                self.assertTrue(texte.startswith(debut), texte)
                self.assertNotIn("#1", texte)
                self.assertNotIn("<br>", texte)
        self.assertEqual(self.ErreursScripts(), [])

    # The login page's words are the texts script's, the link to the recovery included.
    def test_la_page_de_connexion_prend_ses_mots_au_script_des_textes(self):
        self.Ouvrir(self.http, "eleve")
        lien = self.navigateur.find_element(By.ID, "id_mot_de_passe_oublie")
        self.assertEqual(lien.text, "Identifiant ou mot de passe oublié ?")
        lien.click()
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_recuperation_courriel .TitreSection").text,
                         "Récupération de l'identifiant et du mot de passe")
        self.Capture("eleve-connexion-textes.png")

    # A suspended address's refusal, as the dialogue raises it from the server's reply, leaves the
    # login form for a page of its own, on the login page's look.
    def test_adresse_suspendue_page_de_verrouillage(self):
        self.Ouvrir(self.http, "eleve")
        self.navigateur.execute_script(
            "GEspace.AfficherErreur(new TErreurDialogue(7, 'Votre adresse IP est provisoirement suspendue !', ''),"
            " document.getElementById('id_message_connexion'));")
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_connexion"), [])
        page = self.navigateur.find_element(By.ID, "id_verrouillage")
        self.assertIn("Votre adresse IP est provisoirement suspendue !", page.text)
        self.assertIn("Réessayez plus tard", page.text)
        style = self.navigateur.execute_script(
            "var s = getComputedStyle(document.getElementById('id_verrouillage'));"
            " return [s.backgroundColor, s.borderTopLeftRadius, s.maxWidth];")
        self.assertEqual(style, ["rgb(255, 255, 255)", "8px", "360px"])
        self.assertEqual(self.ErreursScripts(), [])
        self.Capture("eleve-verrouillage.png")

    def test_onglet_emploi_du_temps_de_l_eleve(self):
        self.Connecter(self.http, "eleve")
        self.VerifierEmploiDuTemps("eleve-emploi-du-temps.png")

    def test_page_d_accueil_de_l_eleve(self):
        self.Connecter(self.http, "eleve")
        self.Onglet(7)
        self.assertEqual(self.ErreursScripts(), [])
        # The home page's timetable widget: Léa's Monday lesson, from the server.
        contenu = self.navigateur.find_element(By.ID, "id_page").text
        self.assertIn("MATHEMATIQUES", contenu, self.Diagnostic())
        self.assertNotIn("Erreur", contenu)
        self.Capture("eleve-accueil.png")

    def test_onglet_emploi_du_temps_du_parent_pour_lea(self):
        self.Connecter(self.http, "parent")
        enfants = self.Espace("GEspace.Enfants()")
        self.assertEqual(len(enfants), 1, enfants)
        self.assertIn("Léa", enfants[0].get("L", ""))
        self.assertEqual(self.navigateur.find_element(By.ID, "id_membre").text.strip(), enfants[0]["L"])
        self.VerifierEmploiDuTemps("parent-emploi-du-temps.png")
        # Every call after the login is about Léa, on the tab it serves.
        signes = [a for a in self.Espace("GEspace.dialogue.journal") if a.get("membre")]
        self.assertTrue(signes)
        for appel in signes:
            self.assertEqual(appel["membre"], {"N": enfants[0]["N"], "G": 4}, appel)
        self.assertEqual(signes[-1]["onglet"], 16)

    def test_emploi_du_temps_du_professeur_sans_contenu_interne(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(16)
        cellules = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")
        self.assertEqual(len(cellules), 1, self.Diagnostic())
        # The class of the lesson shows; the grading service that the reply carries for
        # the teacher's own pages does not.
        self.assertIn("4A", cellules[0].text)
        self.assertNotIn(" : ", cellules[0].text)
        self.Capture("professeur-emploi-du-temps.png")

    def VerifierEmploiDuTemps(self, capture):
        self.Onglet(16)
        self.assertEqual(self.ErreursScripts(), [])
        # The server's own reply: Léa's week, from the demonstration base.
        self.assertTrue(self.navigateur.find_elements(By.ID, "id_grille"), self.Diagnostic())
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageEmploiDuTemps"]
        self.assertTrue(appels, self.Diagnostic())
        cellules = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")
        self.assertEqual(len(cellules), 1, [c.text for c in cellules])
        cellule = cellules[0]
        ligne = cellule.find_element(By.XPATH, "./ancestor::tr")
        # The box names the subject, then the teacher the pupil meets in the lesson.
        self.assertEqual([c.text for c in cellule.find_elements(By.CSS_SELECTOR, ".ContenuCours")],
                         ["MATHEMATIQUES", "DUPONT J."], self.Diagnostic())
        self.assertIn("08:00", cellule.text)
        self.assertIn("08", ligne.find_element(By.TAG_NAME, "th").text)
        colonne = self.navigateur.execute_script(
            "var c = arguments[0]; var t = c.closest('table'); var i = Array.prototype.indexOf.call("
            "c.parentNode.children, c); return t.querySelectorAll('thead th')[i].textContent;", cellule)
        self.assertTrue(colonne.startswith("Lundi"), colonne)
        self.assertEqual(self.ErreursScripts(), [])
        self.Capture(capture)

    def test_appel_d_un_cours_par_le_professeur(self):
        self.Connecter(self.http, "professeur")
        # The roll-call tab opens on the call sheet of the first lesson of his week.
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        eleves = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel .EleveFeuilleAppel")]
        self.assertIn("PETIT Léa", eleves, self.Diagnostic())
        colonnes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel thead th")]
        self.assertEqual(colonnes[0], "Élève")
        self.assertIn("Absence", colonnes)
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("PageSaisieAbsences", appels)
        self.Capture("professeur-saisie-absences.png")
        # The call sheet of the lesson of his week, asked through the page's own dialogue.
        feuille = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var dialogue = GEspace.dialogue;
            dialogue.Appeler("PageEmploiDuTemps",
                             {_Signature_: {onglet: 16}, donnees: GEspace.DonneesRequete(16)})
              .then(function (aSemaine) {
                var cours = GDonneesReponse(aSemaine).ListeCours[0];
                return dialogue.Appeler("PageSaisieAbsences", {_Signature_: {onglet: 29}, donnees: {},
                  xml: '<PageSaisieAbsences><Cours N="' + cours.N + '" G="' + cours.G + '"/><Date>' +
                       cours.DateDuCours.V + '</Date></PageSaisieAbsences>'});
              })
              .then(function (aFeuille) { fin(aFeuille.xml ? aFeuille.xml.V : JSON.stringify(aFeuille)); },
                    function (aErreur) { fin("erreur : " + (aErreur.message || aErreur.titre || aErreur)); });
        """)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIn('L="PETIT Léa"', feuille)
        self.assertIn('<Colonne G="13">Absence</Colonne>', feuille)

    # The box "Absent" of the pupil's line on the call sheet.
    def CaseAbsent(self, eleve):
        for ligne in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel tbody tr"):
            if ligne.find_element(By.CSS_SELECTOR, ".EleveFeuilleAppel").text == eleve:
                return ligne.find_element(By.CSS_SELECTOR, "input.CaseAbsent")
        self.fail("%s n'est pas sur la feuille d'appel : %s" % (eleve, self.Diagnostic()))

    # Ticks or unticks the pupil, sends the sheet and waits for the sheet (feuille) read again.
    def EnregistrerAppel(self, eleve, absent, feuille="PageSaisieAbsences"):
        case = self.CaseAbsent(eleve)
        if case.is_selected() != absent:
            case.click()
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count(feuille)
        self.navigateur.find_element(By.ID, "id_enregistrer_appel").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("SaisieAbsences", appels)
        self.assertEqual(appels.count(feuille), lectures + 1, self.Diagnostic())

    # On his phone the teacher calls the roll on the mobile space's own sheet, which keeps the
    # absence as the desktop one does; the session stays open throughout.
    def test_appel_sur_mobile_par_le_professeur(self):
        self.Connecter(self.http, "mobile.professeur")
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        try:
            self.EnregistrerAppel("PETIT Léa", True, "PageMobileFeuilleAppel")
            self.assertTrue(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
            self.Capture("mobile.professeur-appel.png")
        finally:
            self.EnregistrerAppel("PETIT Léa", False, "PageMobileFeuilleAppel")
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertNotIn("PageSaisieAbsences", appels)
        self.assertEqual([e for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)], [])

    # Picks the week after the current one (AEcart weeks after it) in the lesson's week chooser;
    # answers the lesson chooser's options and the page's title once the page is read again for
    # that week.
    def ChoisirSemaineSuivante(self, ecart=1):
        semaines = Select(self.navigateur.find_element(By.ID, "id_semaine_cours"))
        suivante = int(semaines.first_selected_option.get_attribute("value")) + ecart
        semaines.select_by_value(str(suivante))
        Attendre(lambda: self.Espace("(document.getElementById('id_semaine_cours') || {}).value") == str(suivante)
                 and self.Espace("document.getElementById('id_page').getAttribute('data-etat')") == "pret",
                 "la semaine choisie n'est pas lue")
        self.AttendrePage()
        cours = Select(self.navigateur.find_element(By.ID, "id_cours_choisi"))
        return [o.text for o in cours.options], self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text

    # The teacher calls the roll of the lesson of last week that he picks, a day his profile
    # reaches, and sets homework for the lesson of next week that he picks: the forms name those
    # lessons, and the pupil and her father see the absence on its date and the homework of that
    # lesson. The homework stays in the base of its own server, which has no way to take it back.
    def test_un_cours_choisi_par_le_professeur_recoit_l_appel_et_le_travail_a_faire(self):
        serveur = self.ServeurAppelJoursAvant()
        self.Connecter(serveur, "professeur")
        self.Onglet(29)
        titre_courant = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
        options, titre = self.ChoisirSemaineSuivante(-1)
        self.assertTrue(options, self.Diagnostic())
        self.assertEqual(titre, "Feuille d'appel - " + options[0])
        self.assertNotEqual(titre, titre_courant)
        date = re.search(r"\d\d/\d\d/\d{4}", options[0]).group(0)
        self.assertIn("MATHEMATIQUES", options[0])
        self.EnregistrerAppel("PETIT Léa", True)
        # Read again, the sheet stays on the lesson picked.
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text, titre)
        self.assertTrue(self.CaseAbsent("PETIT Léa").is_selected())
        try:
            self.Onglet(28)
            options, titre = self.ChoisirSemaineSuivante()
            self.assertEqual(titre, "Saisie du cahier de textes - " + options[0])
            pour_le = re.search(r"\d\d/\d\d/\d{4}", options[0]).group(0)
            travail = "Préparer l'exposé du %s" % pour_le
            self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys(travail)
            self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text, titre)
            for page in ("eleve", "parent"):
                with self.subTest(page=page):
                    self.Connecter(serveur, page)
                    self.Onglet(19)
                    absences = [l for l in self.Lignes("#id_vie_scolaire .EvenementVieScolaire") if l[0] == "Absence"]
                    self.assertIn(date + " 08:00", [l[1] for l in absences], self.Diagnostic())
                    self.Onglet(17)
                    travaux = [[c.text for c in l.find_elements(By.TAG_NAME, "td")] for l in
                               self.navigateur.find_elements(By.CSS_SELECTOR, "#id_travail_a_faire .TravailAFaire")]
                    self.assertIn(["MATHEMATIQUES", travail], [t[1:3] for t in travaux], self.Diagnostic())
                    self.assertEqual(self.ErreursScripts(), [])
                    self.Capture("%s-cours-choisi.png" % page)
        finally:
            self.Connecter(serveur, "professeur")
            self.Onglet(29)
            self.ChoisirSemaineSuivante(-1)
            self.EnregistrerAppel("PETIT Léa", False)

    # The server whose teachers call the roll of the lessons of the five working days before today
    # as well.
    @classmethod
    def ServeurAppelJoursAvant(cls):
        if getattr(cls, "appel_jours_avant", None) is None:
            cls.appel_jours_avant = Serveur(cls.racine, "appel-jours-avant", False, cls.processus,
                                            ["--base-demo-appel-jours-avant", "5"])
        return cls.appel_jours_avant

    def test_une_absence_cochee_reste_apres_rechargement(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        self.EnregistrerAppel("PETIT Léa", True)
        self.assertTrue(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        # A new page and a new session read the sheet from the loaded base.
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.assertTrue(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        self.Capture("professeur-appel-enregistre.png")
        # Unticked and sent, the absence goes the same way.
        self.EnregistrerAppel("PETIT Léa", False)
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())

    def test_absence_saisie_a_l_appel_apparait_a_la_famille(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            # Her school-life tab and her father's show the lesson's absence, not yet justified.
            for page in ("parent", "eleve"):
                with self.subTest(page=page):
                    self.Connecter(self.http, page)
                    self.Onglet(19)
                    self.assertEqual(self.ErreursScripts(), [])
                    lignes = self.Lignes("#id_vie_scolaire .EvenementVieScolaire")
                    self.assertEqual(len(lignes), 1, self.Diagnostic())
                    self.assertEqual(lignes[0][0], "Absence")
                    self.assertRegex(lignes[0][1], r"^\d\d/\d\d/\d{4} 08:00$")
                    # The one-hour lesson's absence ends when the lesson ends.
                    self.assertEqual(lignes[0][2], lignes[0][1][:-5] + "09:00")
                    self.assertEqual(lignes[0][3:5], ["1h00", "non"])
                    appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PagePresence"]
                    self.assertEqual([a["onglet"] for a in appels], [19])
                    self.Capture("%s-vie-scolaire.png" % page)
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)
        # Unticked, the absence leaves her school life.
        self.Connecter(self.http, "eleve")
        self.Onglet(19)
        self.assertEqual(self.Lignes("#id_vie_scolaire .EvenementVieScolaire"), [])
        self.assertIn("Aucun évènement de vie scolaire", self.Message(), self.Diagnostic())
        # A school that publishes nothing is said so; a lateness gives its motive, events go by date.
        vue = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            var liste = new ObjetListe(zone);
            liste.AfficherVieScolaire("Absences", {xml: "<PagePresence><Message>Il n'y a aucune donnée publiée.</Message></PagePresence>"});
            var message = zone.textContent;
            liste.AfficherVieScolaire("Absences", {xml: "<PagePresence>" +
              "<Absence N='2' G='14'><Date T='7'>12/10/2026 09:00:00</Date><justifie T='2'>true</justifie>" +
              "<Duree>10</Duree><Motif L='Transport' N='5'/></Absence>" +
              "<Absence N='1' G='13'><DateDebut T='7'>05/10/2026 08:00:00</DateDebut>" +
              "<DateFin T='7'>05/10/2026 10:00:00</DateFin><justifie T='2'>false</justifie><NbrHeures>2h00</NbrHeures>" +
              "</Absence></PagePresence>"});
            var lignes = Array.prototype.map.call(zone.querySelectorAll("tr.EvenementVieScolaire"), function (l) {
              return Array.prototype.map.call(l.children, function (c) { return c.textContent; }); });
            zone.remove();
            return {message: message, lignes: lignes};
        """)
        self.assertEqual(vue["message"], "AbsencesIl n'y a aucune donnée publiée.")
        self.assertEqual(vue["lignes"], [["Absence", "05/10/2026 08:00", "05/10/2026 10:00", "2h00", "non", ""],
                                         ["Retard", "12/10/2026 09:00", "", "10 min", "oui", "Transport"]])

    def test_travail_a_faire_saisi_par_le_professeur_apparait_chez_l_eleve(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(28)
        # Markup typed by the teacher is text for the pupil.
        travail = "Relire la leçon 4 <b>en entier</b>"
        self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys(travail)
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
        self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("SaisieCahierDeTextes", appels)
        self.assertEqual(appels.count("PageSaisieCahierDeTextes"), lectures + 1, self.Diagnostic())
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        # Léa's homework book holds it, for her maths lesson.
        self.Connecter(self.http, "eleve")
        self.Onglet(17)
        self.assertEqual(self.ErreursScripts(), [])
        travaux = [[c.text for c in l.find_elements(By.TAG_NAME, "td")] for l in
                   self.navigateur.find_elements(By.CSS_SELECTOR, "#id_travail_a_faire .TravailAFaire")]
        self.assertIn(["MATHEMATIQUES", travail], [t[1:3] for t in travaux], self.Diagnostic())
        self.Capture("eleve-travail-saisi.png")

    # The lesson's homework book under the teacher's form, read again once he saved, reads as a
    # person reads it: its columns in words, the homework's text without the markup it is kept in.
    def test_le_cahier_de_textes_relu_apres_la_saisie_se_lit_sans_balises(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(28)
        self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Apprendre le théorème de Pythagore")
        self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes") == 2,
                 "la page n'est pas relue")
        self.AttendrePage()
        livre = Attendre(lambda: self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Section .TableDonnees"),
                         "le cahier de textes du cours ne s'affiche pas : " + self.Diagnostic())[0]
        entetes = [c.text for c in livre.find_elements(By.CSS_SELECTOR, "thead th")]
        self.assertEqual(entetes, ["Verrouillé", "Contenus", "Matière", "Date", "Publié", "Travail à faire"])
        cellules = [c.text for c in livre.find_elements(By.CSS_SELECTOR, "tbody td")]
        self.assertTrue(any("Apprendre le théorème de Pythagore" in c for c in cellules), cellules)
        # The paragraph the server keeps the text in; what a teacher typed as markup stays text.
        self.assertEqual([c for c in cellules if re.search(r"</?p>", c)], [])
        self.assertEqual(self.ErreursScripts(), [])

    # A form sent without what it needs says what is missing, and sends nothing: the homework
    # without its text, the school-life file without its date.
    def test_une_saisie_incomplete_dit_ce_qui_manque_et_n_envoie_rien(self):
        cas = [
            (28, None, "#id_enregistrer_travail", "id_erreur_travail", "Le travail à faire est à renseigner."),
            (20, "document.getElementById('id_date_dossier').value = '';", "#id_enregistrer_dossier",
             "id_erreur_dossier", "Le motif et la date du dossier sont à renseigner."),
        ]
        for onglet, preparation, bouton, zone, attendu in cas:
            with self.subTest(onglet=onglet):
                self.Connecter(self.http, "professeur")
                self.Onglet(onglet)
                if preparation:
                    self.navigateur.execute_script(preparation)
                appels = len(self.Espace("GEspace.dialogue.journal"))
                self.navigateur.find_element(By.CSS_SELECTOR, bouton).click()
                self.assertEqual(self.navigateur.find_element(By.ID, zone).text, attendu, self.Diagnostic())
                self.assertEqual(self.Espace("GEspace.dialogue.journal")[appels:], [])
                self.assertTrue(self.navigateur.find_element(By.CSS_SELECTOR, bouton).is_enabled())
                self.assertEqual(self.ErreursScripts(), [])

    def test_note_saisie_par_le_professeur_apparait_au_releve_de_l_eleve(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(23)
        self.assertEqual(self.ErreursScripts(), [])
        services = Select(self.navigateur.find_element(By.ID, "id_service_notes"))
        maths = [o.text for o in services.options if "MATHEMATIQUES" in o.text]
        self.assertTrue(maths, self.Diagnostic())
        if services.first_selected_option.text != maths[0]:
            services.select_by_visible_text(maths[0])
            self.AttendrePage()
        devoirs = Select(self.navigateur.find_element(By.ID, "id_devoir_notes"))
        avant = len(devoirs.options)
        # A new assessment: coefficient 2, out of 20; markup in its comment stays text.
        self.assertEqual(devoirs.first_selected_option.text, "Nouveau devoir")
        commentaire = "Contrôle <i>surprise</i>"
        coefficient = self.navigateur.find_element(By.ID, "id_coefficient_devoir")
        coefficient.clear()
        coefficient.send_keys("2")
        self.navigateur.find_element(By.ID, "id_commentaire_devoir").send_keys(commentaire)
        self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']").send_keys("13,5")
        self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("SaisieNotes", appels)
        # The sheet read again lists the new assessment.
        devoirs = Select(self.navigateur.find_element(By.ID, "id_devoir_notes"))
        self.assertEqual(len(devoirs.options), avant + 1, self.Diagnostic())
        nouveau = [o for o in devoirs.options if commentaire in o.text]
        self.assertEqual(len(nouveau), 1, [o.text for o in devoirs.options])
        self.assertIn("coefficient 2,00)", nouveau[0].text)
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page i"), [])
        devoirs.select_by_visible_text(nouveau[0].text)
        self.AttendrePage()
        note = self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']")
        self.assertEqual(note.get_attribute("value"), "13,50")
        self.Capture("professeur-saisie-notes.png")
        # Léa's transcript of the first term shows it.
        self.Connecter(self.http, "eleve")
        self.Onglet(12)
        self.assertEqual(self.ErreursScripts(), [])
        releve = self.Releve()
        self.assertIsNotNone(releve, self.Diagnostic())
        maths = [l for l in releve["lignes"] if l["Matière"].startswith("MATHEMATIQUES")]
        self.assertEqual(len(maths), 1, releve)
        # The settings of the demonstration show the assessments' dates and coefficients.
        self.assertIn("13,50/20 (le ", maths[0]["Devoirs"], releve)
        self.assertIn("coef. 2,00", maths[0]["Devoirs"], releve)
        self.Capture("eleve-releve-note-saisie.png")

    # The radar picture under the page: its decoded size and the pixels drawn that are not
    # the background, read back through a canvas.
    def Radar(self):
        return self.navigateur.execute_script("""
            var image = document.getElementById("id_radar");
            if (!image || !image.complete || !image.naturalWidth) return null;
            var toile = document.createElement("canvas");
            toile.width = image.naturalWidth;
            toile.height = image.naturalHeight;
            var contexte = toile.getContext("2d");
            contexte.drawImage(image, 0, 0);
            var pixels = contexte.getImageData(0, 0, toile.width, toile.height).data;
            var encre = 0;
            for (var i = 0; i < pixels.length; i += 4)
              if (pixels[i + 3] > 0 && pixels[i] + pixels[i + 1] + pixels[i + 2] < 600) encre++;
            return {largeur: image.naturalWidth, hauteur: image.naturalHeight, encre: encre};
        """)

    def test_radar_de_l_eleve_sous_son_releve(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(12)
                self.assertEqual(self.ErreursScripts(), [])
                # Her transcript, then her radar over its term, drawn by the server.
                self.assertIsNotNone(self.Releve(), self.Diagnostic())
                radar = self.Radar()
                self.assertIsNotNone(radar, self.Diagnostic())
                self.assertEqual((radar["largeur"], radar["hauteur"]), (600, 400))
                self.assertGreater(radar["encre"], 500, radar)
                # Asked on the results-graph tab, about the space's pupil.
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "Graphique"]
                self.assertEqual(len(appels), 1, appels)
                self.assertEqual(appels[0]["onglet"], 38)
                self.assertEqual(appels[0]["membre"], self.Espace("GElementSignature(GEspace.membre)"))
                self.navigateur.find_element(By.ID, "id_radar").screenshot(str(self.resultats / ("%s-radar.png" % page)))
                # The results-graph tab shows it too.
                self.Onglet(38)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertIsNotNone(self.Radar(), self.Diagnostic())

    # The rows of a table of the page: the texts of its cells.
    def Lignes(self, selecteur):
        return [[c.text for c in l.find_elements(By.TAG_NAME, "td")]
                for l in self.navigateur.find_elements(By.CSS_SELECTOR, selecteur)]

    def test_bulletin_de_l_eleve(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(13)
                self.assertEqual(self.ErreursScripts(), [])
                # Her first term's card: a line per subject with her average, her class's and
                # the teacher's appraisal, as the school's card template shows them.
                self.assertEqual(self.navigateur.find_element(By.ID, "id_classe_bulletin").text, "Classe : 4A")
                entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_bulletin th")]
                self.assertEqual(entetes, ["Matière", "Professeur", "Moyenne de l'élève", "Moyenne de la classe",
                                           "Appréciations"])
                self.assertEqual(self.Lignes("#id_bulletin .ServiceBulletin"), [
                    ["MATHEMATIQUES", "DUPONT J.", "15,00", "15,00", "Très bon trimestre"],
                    ["Français", "DUPONT J.", "12,50", "12,50", "Des progrès en rédaction"]], self.Diagnostic())
                # The footer the template shows: she missed no half-day in the first term, and
                # was late once, on its sixth Monday.
                self.assertEqual(self.Lignes("#id_absences_bulletin .AbsenceBulletin"),
                                 [["Demi-journées d'absence", "0"], ["Retards", "1"]], self.Diagnostic())
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageBulletins"]
                self.assertEqual([a["onglet"] for a in appels], [13])
                self.assertEqual(appels[0]["membre"], self.Espace("GElementSignature(GEspace.membre)"))
                self.Capture("%s-bulletin.png" % page)
        # Before its publication day the card is the server's message alone; columns the
        # template hides stay out.
        vue = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            var liste = new ObjetListe(zone);
            liste.AfficherBulletin("Bulletin", {xml: "<PageBulletins><Editable T='2'>false</Editable>" +
              "<Message>Le bulletin sera publié à partir du 05/01/27.</Message></PageBulletins>"});
            var message = zone.textContent;
            var tables = zone.querySelectorAll("table").length;
            liste.AfficherBulletin("Bulletin", {xml: "<PageBulletins><ParametresAffichage>" +
              "<AvecMoyenneEleve T='2'>true</AvecMoyenneEleve><AvecMoyenneClasse T='2'>false</AvecMoyenneClasse>" +
              "</ParametresAffichage><ListeServices>" +
              "<Service><Matiere>EPS</Matiere><MoyenneEleve>Abs</MoyenneEleve><MoyenneClasse>11</MoyenneClasse>" +
              "</Service></ListeServices></PageBulletins>"});
            var entetes = Array.prototype.map.call(zone.querySelectorAll("#id_bulletin th"), function (c) { return c.textContent; });
            var ligne = Array.prototype.map.call(zone.querySelectorAll("#id_bulletin td"), function (c) { return c.textContent; });
            var sansPied = zone.querySelectorAll("#id_absences_bulletin").length;
            // A footer shows the figures it holds, in the footer's own order.
            liste.AfficherBulletin("Bulletin", {xml: "<PageBulletins><ListeServices/>" +
              "<ListeAttestations><Attestation L='Sécurité routière'><Intitule>de l'ASSR 1 &lt;b&gt;</Intitule>" +
              "</Attestation></ListeAttestations><ListeAbsences>" +
              "<NombreAbsencesInjustifiees T='1'>1</NombreAbsencesInjustifiees><NombreAbsences T='1'>3</NombreAbsences>" +
              "<DureeCoursManques>5h00</DureeCoursManques><NombreSanctions T='1'>0</NombreSanctions>" +
              "</ListeAbsences></PageBulletins>"});
            var pied = Array.prototype.map.call(zone.querySelectorAll("#id_absences_bulletin tbody tr"), function (l) {
              return Array.prototype.map.call(l.children, function (c) { return c.textContent; }); });
            var attestations = Array.prototype.map.call(zone.querySelectorAll("#id_attestations_bulletin tbody tr"), function (l) {
              return Array.prototype.map.call(l.children, function (c) { return c.textContent; }); });
            var gras = zone.querySelectorAll("b").length;
            zone.remove();
            return {message: message, tables: tables, entetes: entetes, ligne: ligne, sansPied: sansPied, pied: pied,
                    attestations: attestations, gras: gras};
        """)
        self.assertEqual(vue["message"], "BulletinLe bulletin sera publié à partir du 05/01/27.")
        self.assertEqual(vue["tables"], 0)
        self.assertEqual(vue["entetes"], ["Matière", "Professeur", "Moyenne de l'élève", "Appréciation"])
        self.assertEqual(vue["ligne"], ["EPS", "", "Abs", ""])
        self.assertEqual(vue["sansPied"], 0)
        self.assertEqual(vue["pied"], [["Demi-journées d'absence", "3"], ["Dont non justifiées", "1"],
                                       ["Cours manqués", "5h00"], ["Sanctions", "0"]])
        self.assertEqual(vue["attestations"], [["Sécurité routière", "de l'ASSR 1 <b>"]])
        self.assertEqual(vue["gras"], 0)

    # The teacher's appraisal of Léa in his maths service of the tab's first term, on the
    # report-card (25) or transcript (30) appraisals tab; the text it replaces.
    def SaisirAppreciation(self, texte, onglet=25):
        self.Onglet(onglet)
        self.assertEqual(self.ErreursScripts(), [])
        services = self.navigateur.find_elements(By.ID, "id_service_appreciations")
        self.assertTrue(services, self.Diagnostic())
        services = Select(services[0])
        maths = [o.text for o in services.options if "MATHEMATIQUES" in o.text]
        self.assertTrue(maths, self.Diagnostic())
        if services.first_selected_option.text != maths[0]:
            services.select_by_visible_text(maths[0])
            self.AttendrePage()
        champ = self.navigateur.find_element(By.CSS_SELECTOR, "textarea[aria-label='Appréciation : PETIT Léa']")
        avant = champ.get_attribute("value")
        champ.clear()
        champ.send_keys(texte)
        self.navigateur.find_element(By.ID, "id_enregistrer_appreciations").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        return avant

    def test_une_appreciation_saisie_par_le_professeur_apparait_au_bulletin_du_parent(self):
        self.Connecter(self.http, "professeur")
        # Markup typed by the teacher is text for the family.
        texte = "Un trimestre <b>solide</b>"
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageAppreciationsBulletin")
        avant = self.SaisirAppreciation(texte)
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] in
                  ("SaisieAppreciations", "PageAppreciationsBulletin")]
        self.assertIn("SaisieAppreciations", [a["nom"] for a in appels], self.Diagnostic())
        self.assertTrue(all(a["onglet"] == 25 for a in appels), appels)
        self.assertGreater([a["nom"] for a in appels].count("PageAppreciationsBulletin"), lectures + 1)
        # The page read again holds it, as text.
        champ = self.navigateur.find_element(By.CSS_SELECTOR, "textarea[aria-label='Appréciation : PETIT Léa']")
        self.assertEqual(champ.get_attribute("value"), texte)
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_appreciations th")]
        self.assertEqual(entetes[:3], ["Élève", "Moyenne", "App. A : Appréciations"], entetes)
        self.Capture("professeur-saisie-appreciations.png")
        # A group's page lists each pupil under his class's share: each changed line names its
        # own service, a closed or another teacher's line is text.
        vue = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            var recu = null;
            new ObjetListe(zone).AfficherSaisieAppreciations("Appréciations", [{libelle: "Anglais - G"}], 0, {xml:
              "<PageAppreciationsBulletin><Eleve N='1' L='A'><Service N='31'/><Appreciation G='1'/>" +
              "<Editable T='2'>true</Editable></Eleve><Eleve N='2' L='B'><Service N='32'/>" +
              "<Appreciation G='1' N='9' L='Bien'/><Editable T='2'>true</Editable></Eleve>" +
              "<Eleve N='3' L='C'><Service N='32'/><Editable T='2'>true</Editable><Cloture T='2'>true</Cloture></Eleve>" +
              "<IntituleAppreciation G='1' L='App. A : Appréciations'/></PageAppreciationsBulletin>"},
              {Service: function () {}, Enregistrer: function (aEleves, aServices) { recu = [aEleves, aServices]; }});
            var champs = zone.querySelectorAll("textarea");
            champs[0].value = "Un";
            champs[1].value = "Deux";
            zone.querySelector("#id_enregistrer_appreciations").click();
            zone.remove();
            return {champs: champs.length, recu: recu};
        """)
        self.assertEqual(vue["champs"], 2)
        self.assertEqual(vue["recu"], [[{"N": "1", "G": 4, "Appreciation": "Un", "Rang": 1},
                                        {"N": "2", "G": 4, "Appreciation": "Deux", "Rang": 1}], ["31", "32"]])
        try:
            self.Connecter(self.http, "parent")
            self.Onglet(13)
            self.assertEqual(self.ErreursScripts(), [])
            lignes = self.Lignes("#id_bulletin .ServiceBulletin")
            self.assertIn(["MATHEMATIQUES", "DUPONT J.", texte], [[l[0], l[1], l[-1]] for l in lignes], self.Diagnostic())
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page b"), [])
            self.Capture("parent-bulletin-appreciation-saisie.png")
        finally:
            # The card's other case reads the demonstration's appraisal.
            self.Connecter(self.http, "professeur")
            self.assertEqual(self.SaisirAppreciation(avant), texte)

    # The principal teacher's general appraisal of Léa in the council heading of 4A's first
    # term; the text it replaces.
    def SaisirAppreciationGenerale(self, texte):
        self.Onglet(27)
        self.assertEqual(self.ErreursScripts(), [])
        champs = self.navigateur.find_elements(By.CSS_SELECTOR, "textarea[aria-label^='Appréciation : PETIT Léa']")
        self.assertTrue(champs, self.Diagnostic())
        champ = champs[0]
        avant = champ.get_attribute("value")
        champ.clear()
        champ.send_keys(texte)
        self.navigateur.find_element(By.ID, "id_enregistrer_appreciations").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        return avant

    # The class's appraisal of the teacher's maths service of the first term; the text it
    # replaces.
    def SaisirAppreciationClasse(self, texte):
        self.Onglet(25)
        self.assertEqual(self.ErreursScripts(), [])
        services = Select(self.navigateur.find_element(By.ID, "id_service_appreciations"))
        maths = [o.text for o in services.options if "MATHEMATIQUES" in o.text]
        self.assertTrue(maths, self.Diagnostic())
        if services.first_selected_option.text != maths[0]:
            services.select_by_visible_text(maths[0])
            self.AttendrePage()
        champ = self.navigateur.find_element(By.ID, "id_appreciation_classe")
        avant = champ.get_attribute("value")
        champ.clear()
        champ.send_keys(texte)
        self.navigateur.find_element(By.ID, "id_enregistrer_appreciations").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        return avant

    def test_l_appreciation_de_la_classe_saisie_par_le_professeur_est_relue(self):
        self.Connecter(self.http, "professeur")
        texte = "Classe <i>attentive</i>"
        avant = self.SaisirAppreciationClasse(texte)
        try:
            appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
            self.assertIn("SaisieAppreciations", appels, self.Diagnostic())
            # Read again, in a new session: the text, never markup.
            self.Connecter(self.http, "professeur")
            self.Onglet(25)
            self.assertEqual(self.navigateur.find_element(By.ID, "id_appreciation_classe").get_attribute("value"),
                             texte, self.Diagnostic())
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page i"), [])
        finally:
            self.Connecter(self.http, "professeur")
            self.assertEqual(self.SaisirAppreciationClasse(avant), texte)

    def test_une_appreciation_generale_saisie_par_le_professeur_apparait_au_bulletin_du_parent(self):
        self.Connecter(self.http, "professeur")
        texte = "Trimestre <u>encourageant</u>"
        avant = self.SaisirAppreciationGenerale(texte)
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieAppreciationsGenerales"]
        self.assertTrue(appels, self.Diagnostic())
        self.assertEqual({a["onglet"] for a in appels}, {27})
        champ = self.navigateur.find_elements(By.CSS_SELECTOR, "textarea[aria-label^='Appréciation : PETIT Léa']")[0]
        self.assertEqual(champ.get_attribute("value"), texte)
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_appreciations th")]
        self.assertEqual(entetes[:3], ["Élève", "Moyenne", "Appréciation globale"], entetes)
        self.Capture("professeur-appreciations-generales.png")
        try:
            self.Connecter(self.http, "parent")
            self.Onglet(13)
            self.assertEqual(self.ErreursScripts(), [])
            generales = self.Lignes("#id_appreciations_bulletin .AppreciationBulletin")
            self.assertIn(texte, [l[1] for l in generales], (entetes, generales, self.Diagnostic()))
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page u"), [])
        finally:
            self.Connecter(self.http, "professeur")
            self.assertEqual(self.SaisirAppreciationGenerale(avant), texte)

    def test_une_appreciation_du_releve_saisie_par_le_professeur_apparait_au_releve_de_l_eleve(self):
        self.Connecter(self.http, "professeur")
        texte = "Des efforts <i>à poursuivre</i>"
        avant = self.SaisirAppreciation(texte, 30)
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieAppreciationReleve"]
        self.assertTrue(appels, self.Diagnostic())
        self.assertEqual({a["onglet"] for a in appels}, {30})
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_appreciations th")]
        self.assertEqual(entetes[:3], ["Élève", "Moyenne", "Appréciation du relevé de notes"], entetes)
        try:
            self.Connecter(self.http, "eleve")
            self.Onglet(12)
            self.assertEqual(self.ErreursScripts(), [])
            releve = self.Releve()
            self.assertIsNotNone(releve, self.Diagnostic())
            self.assertIn(texte, [l.get("Appréciation") for l in releve["lignes"]], releve)
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page i"), [])
        finally:
            self.Connecter(self.http, "professeur")
            self.assertEqual(self.SaisirAppreciation(avant, 30), texte)

    def test_fiche_brevet_de_l_eleve_et_du_professeur(self):
        # 4A is not a final-year class: the pupil gets the server's message, shown as the page's
        # message rather than as a field of it; her teacher, who has no final-year class, is not
        # offered the tab at all.
        message = "Seuls les élèves de troisième ont une fiche brevet"
        self.Connecter(self.http, "eleve")
        self.Onglet(34)
        self.assertEqual(self.ErreursScripts(), [])
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        self.assertEqual(vue["lignes"], [], vue)
        self.assertIn(message, self.Message(), self.Diagnostic())
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageFicheBrevet"]
        self.assertEqual([a["onglet"] for a in appels], [34])
        self.Connecter(self.http, "professeur")
        self.assertEqual(self.ErreursScripts(), [])
        onglets = {e.get_attribute("id") for e in
                   self.navigateur.find_elements(By.CSS_SELECTOR, "[id^='id_onglet_']")}
        self.assertIn("id_onglet_30", onglets, self.Diagnostic())
        self.assertNotIn("id_onglet_34", onglets, self.Diagnostic())

    def test_menus_de_la_semaine(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(10)
                self.assertEqual(self.ErreursScripts(), [])
                # This week's Monday lunch, its dishes in the server's order: cheese before dessert.
                lundi = self.Espace("(function (d) { return ('0' + d.getDate()).slice(-2) + '/' +"
                                    " ('0' + (d.getMonth() + 1)).slice(-2) + '/' + d.getFullYear(); })"
                                    "(GEspace.LundiSemaine())")
                self.assertEqual(self.Lignes("#id_menus .RepasMenu"), [
                    ["Lundi " + lundi, "Déjeuner", "Carottes râpées / Poulet rôti / Camembert / Compote"]],
                    self.Diagnostic())
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageMenus"]
                self.assertEqual([a["onglet"] for a in appels], [10])
                self.Capture("%s-menus.png" % page)
        # A week without meals says so.
        texte = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherMenus("Menus", {xml: "<PageMenus><ListeJours><Jours>" +
              "<Date T='7'>04/01/2027</Date></Jours></ListeJours></PageMenus>"});
            var texte = zone.textContent;
            zone.remove();
            return texte;
        """)
        self.assertEqual(texte, "MenusAucun menu cette semaine")

    def test_actualites_de_la_classe(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(8)
                self.assertEqual(self.ErreursScripts(), [])
                # The item for her class, its text without its markup.
                actualites = [[e.find_element(By.CSS_SELECTOR, c).text for c in
                               (".TitreActualite", ".CategorieActualite", ".TexteActualite", ".SignataireActualite")]
                              for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Actualite")]
                self.assertEqual(actualites, [["Réunion parents-professeurs", "Vie de l'établissement",
                                               "Les professeurs de 4A reçoivent les familles jeudi à 18 h.",
                                               "La direction"]], self.Diagnostic())
                self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page b"), [])
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageActualites"]
                self.assertEqual([a["onglet"] for a in appels], [8])
                self.Capture("%s-actualites.png" % page)
        texte = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherActualites("Actualités", {xml: "<PageActualites><ListeCategories/>" +
              "<Actualites/></PageActualites>"});
            var texte = zone.textContent;
            zone.remove();
            return texte;
        """)
        self.assertEqual(texte, "ActualitésAucune actualité")

    def test_une_actualite_deja_lue_quitte_l_accueil_et_reste_aux_actualites(self):
        # The school-life officer has read the note addressed to her by name: her news tab keeps
        # it, her home page no longer shows it. The item for 4A's families reaches neither.
        self.Connecter(self.http, "viescolaire")
        self.Onglet(8)
        self.assertEqual(self.ErreursScripts(), [])
        titres = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Actualite .TitreActualite")]
        self.assertEqual(titres, ["Permanence du mercredi"], self.Diagnostic())
        self.Onglet(7)
        self.assertEqual(self.ErreursScripts(), [])
        bloc = self.navigateur.find_element(By.ID, "id_accueil_Actualites")
        self.assertEqual(bloc.find_elements(By.CSS_SELECTOR, ".Actualite"), [], self.Diagnostic())
        self.assertIn("Aucune actualité.", bloc.text)
        self.Capture("viescolaire-accueil.png")

    def test_equipe_pedagogique_de_l_enfant(self):
        self.Connecter(self.http, "parent")
        self.Onglet(37)
        self.assertEqual(self.ErreursScripts(), [])
        # His child's teachers: her maths and French teacher, her principal teacher.
        lignes = self.Lignes("#id_equipe_pedagogique .ProfesseurEquipe")
        self.assertEqual(lignes, [["DUPONT Jean", "MATHEMATIQUES, Français", "oui"]], self.Diagnostic())
        self.assertEqual([c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_equipe_pedagogique th")],
                         ["Professeur", "Matières", "Professeur principal"])
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageEquipePedagogique"]
        self.assertEqual(appels[0]["membre"], self.Espace("GElementSignature(GEspace.membre)"))

    def test_onglets_du_professeur_sans_page_ou_en_xml(self):
        self.Connecter(self.http, "professeur")
        # The families' school-life tab is not in the teachers' tree and no request of his space
        # serves it: his set-up does not offer it.
        self.assertNotIn(19, self.Espace("GEspace.onglets"))
        self.assertNotIn("PagePresence", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
        self.Onglet(16)
        self.assertEqual(self.Espace("GEspace.erreurs"), [])
        # His pupil's files show in the XML view, with the form of a new file under them.
        self.Onglet(20)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIsNotNone(self.VueXml(), self.Diagnostic())
        self.assertTrue(self.navigateur.find_elements(By.ID, "id_motif_dossier"), self.Diagnostic())

    def test_remplacements_vus_par_le_parent(self):
        self.Connecter(self.http, "parent")
        self.Onglet(18)
        self.assertEqual(self.ErreursScripts(), [])
        # Over the year: the Monday maths lesson of week 30, its teacher away, replaced.
        self.assertEqual(self.Lignes("#id_remplacements .Remplacement"), [
            [self.Espace("(function (d) { d.setDate(d.getDate() + 7 * 29); return ('0' + d.getDate()).slice(-2) + '/' +"
                         " ('0' + (d.getMonth() + 1)).slice(-2) + '/' + d.getFullYear(); })"
                         "(GDateDepuisTexte(GValeurVariable(GEspace.general.PremierLundi)))"),
             "08:00 - 09:00", "MATHEMATIQUES", "DUPONT J.", "Remplacé", ""]], self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.ID, "id_total_remplacements").text, "Heures remplacées : 1h00")
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageRemplacements"]
        self.assertEqual(appels[0]["membre"], self.Espace("GElementSignature(GEspace.membre)"))
        self.Capture("parent-remplacements.png")
        # A lesson nobody replaced says so, with the time left untaught.
        lignes = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherRemplacements("Remplacements", {xml: "<PageRemplacements>" +
              "<Cours N='1' G='0'><Date T='7'>05/10/2026 10:00:00</Date><HeureDebut>10:00</HeureDebut>" +
              "<HeureFin>11:00</HeureFin><Matiere L='Français'/><Professeur L='DUPONT J.'/>" +
              "<DureeNonAssuree>1h00</DureeNonAssuree></Cours><DureeRemplacee>0h00</DureeRemplacee></PageRemplacements>"});
            var lignes = Array.prototype.map.call(zone.querySelectorAll("tr.Remplacement"), function (l) {
              return Array.prototype.map.call(l.children, function (c) { return c.textContent; }); });
            zone.remove();
            return lignes;
        """)
        self.assertEqual(lignes, [["05/10/2026", "10:00 - 11:00", "Français", "DUPONT J.", "Non remplacé", "1h00"]])

    def test_carnet_de_correspondance_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(78)
        self.assertEqual(self.ErreursScripts(), [])
        # His class's pupils; Léa's book holds his note to her parents, not seen yet.
        eleves = Select(self.navigateur.find_element(By.ID, "id_eleve_carnet"))
        self.assertEqual([o.text for o in eleves.options], ["PETIT Léa"], self.Diagnostic())
        lignes = self.Lignes("#id_carnet .ObservationCarnet")
        self.assertEqual(len(lignes), 1, self.Diagnostic())
        self.assertRegex(lignes[0][0], r"^\d\d/\d\d/\d{4}$")
        self.assertEqual(lignes[0][1:], ["Observation aux parents", "DUPONT J.",
                                         "Matériel oublié deux fois cette semaine", "Non vue"])
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("PageSaisieCarnetCorrespondance", appels)
        self.Capture("professeur-carnet-de-correspondance.png")
        # A notebook fault seen by the family.
        ligne = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherCarnetCorrespondance("Carnet", [{N: "1", L: "A"}], {N: "1", L: "A"},
              {xml: "<PageSaisieCarnetCorrespondance><ListeObservations><Observation N='4' G='0'>" +
                "<Date T='7'>03/11/2026</Date><VisuWeb T='7'>04/11/2026 18:30:00</VisuWeb></Observation>" +
                "</ListeObservations></PageSaisieCarnetCorrespondance>"}, function () {});
            var cellules = Array.prototype.map.call(zone.querySelectorAll("tr.ObservationCarnet td"), function (c) {
              return c.textContent; });
            zone.remove();
            return cellules;
        """)
        self.assertEqual(ligne, ["03/11/2026", "Défaut de carnet", "", "", "04/11/2026 18:30"])

    def test_manuels_numeriques_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(79)
        self.assertEqual(self.ErreursScripts(), [])
        # His maths textbook given to 4A, with his licence key and Léa's, then 4A among his
        # classes with Léa.
        self.assertEqual(self.Lignes("#id_manuels .Manuel"), [
            ["Mathématiques 4e", "9782091000001", "DEMO-PROF-0001", "4A", "PETIT Léa (DEMO-ELEVE-0001)", ""]],
            self.Diagnostic())
        self.assertEqual(self.Lignes("#id_manuels_classes .ClasseManuel"), [["4A", "4EME", "PETIT Léa"]])
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_manuels_hors_enseignement"), [])
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "ManuelsEleves"]
        self.assertEqual(len(appels), 1)
        self.Capture("professeur-manuels.png")
        # Before the publisher knows him: the message, no classes; a failed sending says so and a
        # class outside his teaching is named.
        vue = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherManuels("Manuels", {ExisteIdNathan: false, listeManuels: [
              {L: "Français 3e", EAN: "1", statut: 1, envoiNonValide: true, listeClassesGroupes: [{L: "3B"}]}],
              listeClassesGroupeHorsEnseignement: [{L: "3B"}]});
            var vue = {message: zone.querySelector(".Message").textContent,
                       lignes: Array.prototype.map.call(zone.querySelectorAll("tr.Manuel"), function (l) {
                         return Array.prototype.map.call(l.children, function (c) { return c.textContent; }); }),
                       classes: zone.querySelectorAll("tr.ClasseManuel").length,
                       hors: zone.querySelector("#id_manuels_hors_enseignement").textContent};
            zone.remove();
            return vue;
        """)
        self.assertIn("Connectez-vous une première fois à Nathan", vue["message"])
        self.assertEqual(vue["lignes"], [["Français 3e", "1", "", "3B", "", "Envoi non abouti"]])
        self.assertEqual(vue["classes"], 0)
        self.assertEqual(vue["hors"], "Hors de mes enseignements : 3B")

    def test_conseil_de_classe_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.assertIn(41, self.Espace("GEspace.onglets"))
        self.Onglet(41)
        self.assertEqual(self.ErreursScripts(), [])
        # 4A's first term: each of its subjects with the class's average and the class's
        # appraisal, then the class's absences and lateness the template shows.
        lignes = self.Lignes("#id_bulletin .ServiceBulletin")
        self.assertEqual([l[0] for l in lignes], ["MATHEMATIQUES", "Français"], self.Diagnostic())
        self.assertEqual(lignes[0][1:3], ["DUPONT J.", "15,00"])
        entetes = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_bulletin th")]
        self.assertEqual(entetes, ["Matière", "Professeur", "Moyenne de la classe",
                                   "Appréciations générales de la classe"])
        self.assertEqual(self.Lignes("#id_absences_bulletin .AbsenceBulletin"),
                         [["Demi-journées d'absence", "0"], ["Cours manqués", "0h00"], ["Retards", "1"]],
                         self.Diagnostic())
        self.assertIn("PageConseilDeClasse", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
        self.Capture("professeur-conseil-de-classe.png")

    # Léa and her father read the council of her class over her first term: the page names only
    # her, the server finds her class; its subjects with the class's averages, as the teacher's.
    def test_conseil_de_classe_de_la_famille(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.assertIn(41, self.Espace("GEspace.onglets"))
                self.Onglet(41)
                self.assertEqual(self.ErreursScripts(), [])
                lignes = self.Lignes("#id_bulletin .ServiceBulletin")
                self.assertEqual([l[0] for l in lignes], ["MATHEMATIQUES", "Français"], self.Diagnostic())
                self.assertEqual(lignes[0][1:3], ["DUPONT J.", "15,00"])
                entetes = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_bulletin th")]
                self.assertEqual(entetes[:3], ["Matière", "Professeur", "Moyenne de la classe"])
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageConseilDeClasse"]
                self.assertEqual(len(appels), 1, appels)
                self.Capture(page + "-conseil-de-classe.png")

    # Léa's father keeps the login and password of her account; her own space has no such tab.
    def test_compte_de_l_enfant_pour_le_parent(self):
        self.Connecter(self.http, "parent")
        self.Onglet(22)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Lignes("#id_compte_eleve tbody tr"),
                         [["Identifiant de connexion", "lea.petit"], ["Mot de passe", "Demo1"]], self.Diagnostic())
        self.Capture("parent-compte-enfant.png")
        self.Connecter(self.http, "eleve")
        self.assertNotIn(22, self.Espace("GEspace.onglets"))

    def test_export_d_un_exercice_du_professeur(self):
        # The server's copy of the quiz's content comes from the data server after the base.
        origine = list((self.racine / "http-qcm").rglob("fractions.xml"))
        self.assertEqual(len(origine), 1, origine)
        cache = self.http.dossier / "donnees" / "Serveurs" / "Essai" / "CacheFichiersExternes"
        Attendre(lambda: any(f.read_bytes() == origine[0].read_bytes() for f in cache.rglob("fractions.xml")),
                 "le contenu de l'exercice n'arrive pas du serveur de données")
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        self.assertEqual(self.ErreursScripts(), [])
        # His quiz, exported as its XML file, named after it; the link gives it once.
        self.assertEqual(self.Lignes("#id_qcm .QCM")[0][:2], ["Fractions", "0"], self.Diagnostic())
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_qcm .ExporterQCM").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        liens = self.navigateur.find_elements(By.ID, "id_lien_export_qcm")
        self.assertEqual(len(liens), 1, self.Diagnostic())
        self.assertEqual(liens[0].text, "Fractions.xml")
        lectures = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var lire = function () { return fetch(arguments[0]).then(function (r) {
              return r.text().then(function (t) { return {statut: r.status, texte: t}; }); }); }.bind(null, arguments[0]);
            lire().then(function (a) { return lire().then(function (b) { fin([a, b]); }); },
                        function (e) { fin([{erreur: String(e)}]); });
        """, liens[0].get_attribute("href"))
        self.assertEqual(lectures[0].get("statut"), 200, lectures)
        self.assertTrue(lectures[0]["texte"].startswith("<?xml"), lectures)
        self.assertIn("<quiz", lectures[0]["texte"])
        self.assertEqual(lectures[1].get("statut"), 404, lectures)
        # The second reading's refusal is the only error the console shows.
        erreurs = self.ErreursScripts()
        self.assertTrue(all("UrlUnique/Fractions.xml" in e and "404" in e for e in erreurs), erreurs)
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "ExportQCM"]
        self.assertEqual([a["onglet"] for a in appels], [85])
        self.Capture("professeur-export-qcm.png")

    def test_releve_d_un_eleve_vu_par_le_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(12)
        self.assertEqual(self.ErreursScripts(), [])
        # A pupil of his class, chosen among its pupils: Léa's first-term transcript.
        eleves = Select(self.navigateur.find_element(By.ID, "id_eleve_releve"))
        self.assertEqual([o.text for o in eleves.options], ["PETIT Léa"], self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text,
                         "Relevé de notes - PETIT Léa")
        releve = self.Releve()
        self.assertIsNotNone(releve, self.Diagnostic())
        self.assertIn("Classe : 4A", self.navigateur.find_element(By.ID, "id_page").text)
        # What the settings ask for, in their order, and the general averages below.
        self.assertEqual(releve["entetes"], ["Matière", "Moyenne de l'élève", "Moyenne de la classe", "Devoirs", "Appréciation"],
                         releve)
        self.assertEqual(releve["pied"][0], "Moyenne générale", releve)
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageReleve"]
        self.assertEqual([a["onglet"] for a in appels], [12])

    def test_competences_de_l_eleve(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(45)
                self.assertEqual(self.ErreursScripts(), [])
                # Asked about her, the page answers her evaluations' levels, not a refusal.
                self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [],
                                 self.Diagnostic())
                vue = self.VueXml()
                self.assertIsNotNone(vue, self.Diagnostic())
                self.assertIn("Niveaux d'acquisition", vue["sections"], vue)
                self.assertIn(["Abréviation", "A"], vue["lignes"], vue)
                # Asked about her pillar at its stage, which the set-up lists: her level on it, the
                # competences under it, and none of the page's display settings.
                self.assertIn("Les principaux éléments de mathématiques et la culture scientifique", vue["sections"], vue)
                self.assertIn("PETIT Léa", vue["sections"], vue)
                self.assertIn(["Niveau d'acquisition", "Acquis"], vue["lignes"], vue)
                self.assertIn(["Compétence", "Calculer mentalement"], vue["lignes"], vue)
                self.assertEqual([l for l in vue["lignes"] if l[0].startswith(("Pilier pour", "Est de niveau"))], [], vue)
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageCompetences"]
                self.assertEqual(len(appels), 1, appels)
                self.assertEqual(appels[0]["membre"], self.Espace("GElementSignature(GEspace.membre)"))

    # The teacher validates his pupils' competences: Léa, of his class, on the pillar his set-up
    # lists, at the stage her class follows, for his service of the class (that of his week's
    # lessons), chosen among the class's pupils.
    def test_competences_d_un_eleve_pour_le_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(45)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text,
                         "Validation - PETIT Léa", self.Diagnostic())
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        self.assertIn("Les principaux éléments de mathématiques et la culture scientifique", vue["sections"], vue)
        # The stage, whose members the page does not show, reads as a line.
        self.assertIn(["Palier", "Palier 3"], vue["lignes"], vue)
        self.assertIn(["Niveau d'acquisition", "Acquis"], vue["lignes"], vue)
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_eleve_competences")).first_selected_option.text,
                         "PETIT Léa")
        appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal")
                  if a["nom"] in ("ListePaliers", "PageEmploiDuTemps", "PageCompetences")]
        self.assertEqual(appels, [("ListePaliers", 45), ("PageEmploiDuTemps", 45), ("PageCompetences", 45)])
        self.Capture("professeur-competences.png")

    # The school-life officer reads the competences of 4A's pupils on the pillar her set-up lists,
    # the one her rights open, as a whole: no service, so no teacher's timetable is asked for.
    def test_competences_d_un_eleve_pour_la_vie_scolaire(self):
        self.Connecter(self.http, "viescolaire")
        self.assertIn(45, self.Espace("GEspace.onglets"))
        piliers = self.Espace("GEspace.DescriptionRessource().Onglet.filter(function (o) { return o.G === 45; })")
        self.assertEqual([[p["L"], p["AvecService"], [c["L"] for c in p["Classe"]]] for p in piliers[0]["Pilier"]],
                         [["Les principaux éléments de mathématiques et la culture scientifique", False, ["4A"]]])
        self.Onglet(45)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text,
                         "Compétences - PETIT Léa", self.Diagnostic())
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        # The pillar at the stage 4A follows (a line), with the acquisition levels the page reads by.
        self.assertEqual(vue["sections"][:2], ["Les principaux éléments de mathématiques et la culture scientifique",
                                               "Niveaux d'acquisition"], vue)
        self.assertIn(["Palier", "Palier 3"], vue["lignes"], vue)
        self.assertIn(["Abréviation", "A"], vue["lignes"], vue)
        self.assertIn("Acquis", vue["sections"], vue)
        appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal")
                  if a["nom"] in ("ListePaliers", "PageEmploiDuTemps", "PageCompetences")]
        self.assertEqual(appels, [("ListePaliers", 45), ("PageCompetences", 45)])
        self.Capture("viescolaire-competences.png")

    # The teacher browses the school's library of quizzes and the publisher's: each quiz under
    # its subject and level, with its number of questions; his quiz without questions is not
    # shared.
    def test_bibliotheques_d_exercices_du_professeur(self):
        self.Connecter(self.http, "professeur")
        for onglet, attendu in [(86, [["MATHEMATIQUES", "4EME", "Proportionnalité", "4"]]),
                                (96, [["MATHEMATIQUES", "4EME", "Les nombres relatifs", "6"]])]:
            with self.subTest(onglet=onglet):
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                entetes = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_bibliotheque_qcm th")]
                self.assertEqual(entetes, ["Matière", "Niveau", "Exercice", "Questions"], self.Diagnostic())
                self.assertEqual(self.Lignes("#id_bibliotheque_qcm tbody tr"), attendu, self.Diagnostic())
                self.Capture("professeur-bibliotheque-%d.png" % onglet)
        appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "listeQCMCumuls"]
        self.assertEqual(appels, [("listeQCMCumuls", 86), ("listeQCMCumuls", 96)])

    # The teacher reads his maths progression for 4th year: each content of its chapter in
    # order; offered for his first lesson of the week, each content says it is set for no
    # session yet.
    def test_progressions_du_professeur(self):
        self.Connecter(self.http, "professeur")
        contenus = [["Mathématiques 4e", "MATHEMATIQUES", "4EME", "Chapitre 1 : les fractions", "Comparer des fractions"],
                    ["Mathématiques 4e", "MATHEMATIQUES", "4EME", "Chapitre 1 : les fractions", "Additionner des fractions"]]
        self.Onglet(71)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_progressions th")]
        self.assertEqual(entetes, ["Progression", "Matière", "Niveau", "Dossier", "Contenu"], self.Diagnostic())
        self.assertEqual(self.Lignes("#id_progressions tbody tr"), contenus, self.Diagnostic())
        self.Capture("professeur-progressions.png")
        self.Onglet(75)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIn("4A", self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text, self.Diagnostic())
        self.assertEqual(self.Lignes("#id_progressions tbody tr"), [l + ["non affecté"] for l in contenus],
                         self.Diagnostic())
        appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal")
                  if a["nom"] in ("ListeCDTProgressions", "PageEmploiDuTemps")]
        self.assertEqual(appels, [("ListeCDTProgressions", 71), ("PageEmploiDuTemps", 75), ("ListeCDTProgressions", 75)])
        self.Capture("professeur-affectation-progressions.png")

    def test_livret_scolaire_en_pdf_pour_le_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(83)
        self.assertEqual(self.ErreursScripts(), [])
        # The pupils of his class's booklet; Léa alone.
        self.assertIn("PETIT Léa", self.navigateur.find_element(By.ID, "id_page").text, self.Diagnostic())
        self.navigateur.find_element(By.ID, "id_livret_scolaire").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        liens = self.navigateur.find_elements(By.ID, "id_lien_livret")
        self.assertEqual(len(liens), 1, self.Diagnostic())
        self.assertEqual(liens[0].text, "Livret scolaire de PETIT Léa.pdf")
        # The link gives the PDF.
        debut = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            fetch(arguments[0]).then(function (r) { return r.arrayBuffer().then(function (b) {
              fin({statut: r.status, taille: b.byteLength,
                   debut: String.fromCharCode.apply(null, new Uint8Array(b.slice(0, 5)))}); }); },
              function (e) { fin({erreur: String(e)}); });
        """, liens[0].get_attribute("href"))
        self.assertEqual(debut.get("statut"), 200, debut)
        self.assertEqual(debut.get("debut"), "%PDF-", debut)
        self.assertGreater(debut.get("taille"), 1000, debut)
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "GenerationPDF"]
        self.assertEqual([a["onglet"] for a in appels], [83])
        self.Capture("professeur-livret-scolaire.png")

    def test_livret_scolaire_demande_par_le_parent(self):
        self.Connecter(self.http, "parent")
        self.Onglet(83)
        self.navigateur.find_element(By.ID, "id_livret_scolaire").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        # Asked about his child; her class has no settings for its closing term, whose report
        # card alone would hold the booklet back: the page shows it, and its PDF is given too.
        self.assertIn("Livret scolaire standard (sans filière)", self.navigateur.find_element(By.ID, "id_page").text)
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "GenerationPDF"]
        self.assertEqual(len(appels), 1, self.Diagnostic())
        self.assertEqual(appels[0]["membre"], self.Espace("GElementSignature(GEspace.Enfants()[0])"))
        resultat = self.navigateur.find_element(By.ID, "id_resultat_livret").text
        self.assertNotIn("pas publié", resultat, self.Diagnostic())
        liens = self.navigateur.find_elements(By.ID, "id_lien_livret")
        self.assertEqual([l.text for l in liens], ["Livret scolaire de PETIT Léa.pdf"], self.Diagnostic())
        self.assertEqual(self.Telecharger(liens[0].get_attribute("href"))[:5], b"%PDF-")

    def test_livret_scolaire_de_l_eleve(self):
        self.Connecter(self.http, "eleve")
        self.Onglet(83)
        self.assertEqual(self.ErreursScripts(), [])
        # Her booklet's lines; its PDF is for her parents and teachers, so no button.
        contenu = self.navigateur.find_element(By.ID, "id_page").text
        self.assertIn("Livret scolaire standard (sans filière)", contenu, self.Diagnostic())
        self.assertIn("Très bon trimestre", contenu)
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_livret_scolaire"), [])
        self.Capture("eleve-livret-scolaire.png")

    # Her booklet reads in words: its columns named as a person names them, none of the members
    # that only lay its lines out or say who may change them.
    def test_le_livret_scolaire_de_l_eleve_se_lit_en_mots(self):
        self.Connecter(self.http, "eleve")
        self.Onglet(83)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = {c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page thead th")}
        self.assertTrue({"Période", "Moyenne de l'élève", "Moyenne de la classe", "Appréciation"} <= entetes, entetes)
        contenu = self.navigateur.find_element(By.ID, "id_page").text
        for brut in ("Derniereligne", "Editable", "editable", "Titre discipline", "Titre enseignant", "Moy ", "Appr ",
                     "Nb eleves", "Periode"):
            self.assertNotIn(brut, contenu)

    # A list of the teacher's evaluations page is titled by what it holds, as a person writes it.
    def test_les_listes_des_evaluations_du_professeur_ont_leur_titre_en_mots(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(56)
        self.assertEqual(self.ErreursScripts(), [])
        titres = [t.text for t in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .TitreSection")]
        self.assertIn("Élèves", titres, self.Diagnostic())
        self.assertIn("Évaluations", titres)
        self.assertEqual([t for t in titres if t in ("Eleves", "Evaluations")], [])

    def test_places_possibles_d_un_cours_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(16)
        boutons = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours")
        self.assertEqual(len(boutons), 1, self.Diagnostic())
        boutons[0].click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        evaluation = self.navigateur.find_element(By.ID, "id_evaluation_cours")
        self.assertIn("MATHEMATIQUES", evaluation.text)
        places = [[c.text for c in l.find_elements(By.TAG_NAME, "td")]
                  for l in evaluation.find_elements(By.CSS_SELECTOR, "tr.PlaceCours")]
        # One row per place of the week, five days of ten; its own place is free to it.
        self.assertEqual(len(places), 50, places)
        self.assertEqual(places[0], ["Lundi 08:00", "Possible"])
        self.assertEqual(places[-1][0], "Vendredi 17:00")
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "EvaluationCours"]
        self.assertEqual([a["onglet"] for a in appels], [16])
        self.Capture("professeur-places-possibles.png")
        # A place the server marks names the resources in the way; a holiday has no resource.
        lignes = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherEvaluationCours({Contenus: [{L: "MATHEMATIQUES"}]}, {donnees: {places: [
              {}, {diag: {_T: 26, V: "[3]"}, diagRess: [{L: "4A", G: 1, N: "C1", diag: {_T: 26, V: "[3]"}}]},
              {diag: {_T: 26, V: "[9]"}}]}}, {PlacesParJour: 2, JoursOuvres: {_T: 11, V: "[1..5]"},
              ListeHeures: [{G: 0, L: "08:00"}, {G: 1, L: "09:00"}]});
            var lignes = Array.prototype.map.call(zone.querySelectorAll("tr.PlaceCours"), function (l) {
              return Array.prototype.map.call(l.children, function (c) { return c.textContent; }); });
            var resume = zone.querySelector(".ResumeEvaluation").textContent;
            zone.remove();
            return {lignes: lignes, resume: resume};
        """)
        self.assertEqual(lignes["lignes"], [["Lundi 08:00", "Possible"], ["Lundi 09:00", "Impossible : 4A"],
                                            ["Mardi 08:00", "Impossible"]])
        self.assertEqual(lignes["resume"], "1 place(s) possible(s) sur 3")
        # A pupil's lessons are not hers to move.
        self.Connecter(self.http, "eleve")
        self.Onglet(16)
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, ".EvaluerCours"), [])

    def test_creneaux_libres_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(93)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        lignes = self.Lignes("#id_creneaux_libres .CreneauLibre")
        # Five days of ten places; the place of his Monday lesson is taken, by him, named from
        # the form's lists; the next one free.
        self.assertEqual(len(lignes), 50, self.Diagnostic())
        self.assertEqual(lignes[0], ["Lundi 08:00", "Occupé : DUPONT Jean", ""])
        self.assertEqual(lignes[1], ["Lundi 09:00", "Libre", ""])
        self.assertEqual(lignes[-1][0], "Vendredi 17:00")
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "CreneauxLibres"]
        self.assertEqual([a["onglet"] for a in appels], [93, 93])
        self.Capture("professeur-creneaux-libres.png")
        # With his class 4A chosen, the class is searched too: its Monday lesson keeps it busy.
        classes = Select(self.navigateur.find_element(By.ID, "id_classe_creneaux_libres"))
        self.assertEqual([o.text for o in classes.options], ["Aucune classe", "4A"], self.Diagnostic())
        classes.select_by_visible_text("4A")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        lignes = self.Lignes("#id_creneaux_libres .CreneauLibre")
        self.assertEqual(lignes[0], ["Lundi 08:00", "Occupé : DUPONT Jean, 4A", ""], self.Diagnostic())
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_classe_creneaux_libres"))
                         .first_selected_option.text, "4A")
        # A recorded reply: the closed place is left out, the free rooms and what is in the way named.
        lignes = self.navigateur.execute_script("""
            var zone = document.createElement("div");
            document.body.appendChild(zone);
            new ObjetListe(zone).AfficherCreneauxLibres("Créneaux libres", {places: [{res: 0},
              {res: 4, sallesL: {_T: 26, V: "[0..1]"}}, {res: 2, lP: [{G: 0, d: "[3]"}], lS: [{G: 0, d: "[3]"}]}],
              salles: [{L: "S101"}, {L: "S102"}], listeProfesseursD: [{L: "DUPONT J."}], listeSallesD: [{L: "S101"}]},
              {PlacesParJour: 3, JoursOuvres: {_T: 11, V: "[1..5]"}, ListeHeures: [{G: 0, L: "08:00"}, {G: 1, L: "09:00"}, {G: 2, L: "10:00"}]});
            var lignes = Array.prototype.map.call(zone.querySelectorAll("tr.CreneauLibre"), function (l) {
              return Array.prototype.map.call(l.children, function (c) { return c.textContent; }); });
            zone.remove();
            return lignes;
        """)
        self.assertEqual(lignes, [["Lundi 09:00", "Libre", "S101, S102"],
                                  ["Lundi 10:00", "Occupé : DUPONT J., S101", ""]])

    def test_dossier_de_vie_scolaire_ouvert_par_le_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(20)
        self.assertEqual(self.ErreursScripts(), [])
        eleves = Select(self.navigateur.find_element(By.ID, "id_eleve_dossiers"))
        self.assertEqual([o.text for o in eleves.options], ["PETIT Léa"], self.Diagnostic())
        # The reasons the file-entry window lists, under their category.
        motifs = Select(self.navigateur.find_element(By.ID, "id_motif_dossier"))
        self.assertIn("Bavardages", [o.text for o in motifs.options], self.Diagnostic())
        motifs.select_by_visible_text("Bavardages")
        commentaire = "Bavardages en étude, %d" % os.getpid()
        self.navigateur.execute_script("document.getElementById('id_date_dossier').value = '2026-10-05';")
        self.navigateur.find_element(By.ID, "id_commentaire_dossier").send_keys(commentaire)
        self.navigateur.find_element(By.ID, "id_enregistrer_dossier").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("La saisie n'a pas été enregistrée.", self.Message(), self.Diagnostic())
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("SaisieDossiersVieScolaire", appels)
        # The page read again shows Léa's new file with its comment and date.
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        textes = [texte for _, texte in vue["lignes"]]
        self.assertIn(commentaire, textes, vue)
        self.assertTrue(any("05/10/2026" in texte for texte in textes), vue)
        self.Capture("professeur-dossier-de-vie-scolaire.png")

    # The teacher's view of Léa's school-life record reads in words: her lateness and the
    # detention asked for her with their fields named as a person names them, and neither the
    # grid's place numbers nor a setting of the display among them.
    def test_le_bilan_de_vie_scolaire_du_professeur_se_lit_en_mots(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(20)
        self.assertEqual(self.ErreursScripts(), [])
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        noms = [nom for nom, _ in vue["lignes"]]
        for attendu in (["Justifiée", "non"], ["Durée", "10"], ["Durée", "60"], ["Demandée le", "12/10/2026"],
                        ["Programmée le", "14/10/2026 14:00"], ["Exclusion", "non"]):
            self.assertIn(attendu, vue["lignes"], vue)
        self.assertIn("Détail", vue["sections"], vue)
        self.assertEqual([nom for nom in noms if nom.startswith("Place") or nom.startswith("Duree")], [], vue)

    # The school-life officer's lists over the year: Léa's lateness of the sixth Monday, the
    # detention her maths teacher asked for and her exemption from maths, each in its table.
    def test_listes_de_la_vie_scolaire(self):
        self.Connecter(self.http, "viescolaire")
        for onglet, table, attendu, colonneDate in [
                (73, "id_absences_et_retards", ["PETIT Léa", "4A", "Retard", None, "10 min", "non", ""], 3),
                (68, "id_punitions", ["PETIT Léa", "4A", "Retenue", "DUPONT(Professeur)", None, "60 min",
                                      "Travail non rendu trois fois"], 4),
                (72, "id_dispenses", ["PETIT Léa", "4A", "MATHEMATIQUES", None, None, None, "Certificat médical"], 3)]:
            with self.subTest(onglet=onglet):
                # The absences and lateness of the days the officer chooses: the year's.
                if onglet == 73:
                    self.AbsencesEtRetardsDeLAnnee()
                else:
                    self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                lignes = self.Lignes("#%s tbody tr" % table)
                self.assertEqual(len(lignes), 1, self.Diagnostic())
                self.assertEqual([c if a is not None else None for c, a in zip(lignes[0], attendu)], attendu,
                                 lignes)
                # Dates read as days, never as the grid's place numbers.
                self.assertRegex(lignes[0][colonneDate], r"^\d\d/\d\d/\d{4}", lignes)

    def test_stage_d_une_eleve_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(42)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        # Léa, whose internship he follows, and her February internship with its visit.
        self.assertTrue(self.navigateur.find_elements(By.ID, "id_eleve_stage"), self.Diagnostic())
        eleves = Select(self.navigateur.find_element(By.ID, "id_eleve_stage"))
        self.assertEqual([o.text for o in eleves.options], ["PETIT Léa"], self.Diagnostic())
        stages = Select(self.navigateur.find_element(By.ID, "id_stage"))
        self.assertEqual(len(stages.options), 1, self.Diagnostic())
        self.assertTrue(stages.options[0].text.startswith("Février"), stages.options[0].text)
        self.assertTrue(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
                        .endswith(" - PETIT Léa"))
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        texte = " ".join(n + " " + v for n, v in vue["lignes"]) + " " + " ".join(vue["sections"])
        self.assertIn("Découverte du commerce", texte, vue)
        self.assertIn("Observer les métiers de la vente", texte, vue)
        self.assertIn("Léa est bien accueillie.", texte, vue)
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertEqual([a for a in appels if a in ("PageStage.General", "PageAppreciationFinDeStage")],
                         ["PageStage.General", "PageStage.General", "PageAppreciationFinDeStage"])
        self.Capture("professeur-stage.png")
        # Léa and her father read her internship, without the follow-up the school keeps to itself.
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(42)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.navigateur.find_elements(By.ID, "id_eleve_stage"), [])
                choix = self.navigateur.find_elements(By.ID, "id_stage")
                self.assertTrue(choix, self.Diagnostic())
                stages = Select(choix[0])
                self.assertTrue(stages.options[0].text.startswith("Février"), self.Diagnostic())
                vue = self.VueXml()
                self.assertIsNotNone(vue, self.Diagnostic())
                texte = " ".join(n + " " + v for n, v in vue["lignes"]) + " " + " ".join(vue["sections"])
                self.assertIn("Observer les métiers de la vente", texte, vue)
                self.assertNotIn("Léa est bien accueillie.", texte, vue)
                self.Capture(page + "-stage.png")

    def test_saisie_du_cahier_de_textes_d_un_cours(self):
        self.Connecter(self.http, "professeur")
        # The homework-book tab opens on the form of the first lesson of his week.
        self.Onglet(28)
        self.assertEqual(self.ErreursScripts(), [])
        contenu = self.navigateur.find_element(By.ID, "id_page").text
        self.assertIn("4A", contenu, self.Diagnostic())
        eleves = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .EleveCahierDeTextes")]
        self.assertIn("PETIT Léa", eleves, self.Diagnostic())
        self.assertIn("Travail à faire pour le", contenu)
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("PageSaisieCahierDeTextes", appels)
        self.Capture("professeur-saisie-cahier-de-textes.png")

    # The XML view of the page: its rows (name, text) and the titles of its sections.
    # The transcript's table: its headings and a dictionary per subject from heading to cell.
    def Releve(self):
        return self.navigateur.execute_script("""
            var table = document.getElementById("id_releve");
            if (!table) return null;
            var entetes = Array.prototype.map.call(table.querySelectorAll("thead th"), function (c) { return c.textContent; });
            return {entetes: entetes, lignes: Array.prototype.map.call(table.querySelectorAll("tbody tr"), function (l) {
                      var ligne = {};
                      Array.prototype.forEach.call(l.children, function (c, i) { ligne[entetes[i]] = c.textContent; });
                      return ligne; }),
                    pied: Array.prototype.map.call(table.querySelectorAll("tfoot th"), function (c) { return c.textContent; })};
        """)

    def VueXml(self, selecteur="#id_vue_xml"):
        return self.navigateur.execute_script("""
            var vue = document.querySelector(arguments[0]);
            if (!vue) return null;
            return {lignes: Array.prototype.map.call(vue.querySelectorAll("tr.LigneDonnees"), function (l) {
                      return [l.children[0].textContent, l.children[1].textContent]; }),
                    sections: Array.prototype.map.call(vue.querySelectorAll(".TitreSection"), function (s) {
                      return s.textContent; })};
        """, selecteur)

    def test_cahier_de_textes_et_agenda_de_l_eleve(self):
        self.Connecter(self.http, "eleve")
        # Her homework book over the year: the exercises set at her first maths lesson, as text.
        self.Onglet(17)
        self.assertEqual(self.ErreursScripts(), [])
        travaux = [[c.text for c in l.find_elements(By.TAG_NAME, "td")] for l in
                   self.navigateur.find_elements(By.CSS_SELECTOR, "#id_travail_a_faire .TravailAFaire")]
        self.assertEqual(len(travaux), 1, self.Diagnostic())
        self.assertEqual(travaux[0][1:3], ["MATHEMATIQUES", "Exercices 1 à 3 page 12"], travaux)
        self.assertRegex(travaux[0][0], r"^\d\d/\d\d/\d{4}")
        self.assertNotIn("<p>", self.navigateur.find_element(By.ID, "id_page").text)
        self.Capture("eleve-cahier-de-textes.png")
        # Her agenda: her class's outing.
        self.Onglet(9)
        self.assertEqual(self.ErreursScripts(), [])
        evenements = [[c.text for c in l.find_elements(By.TAG_NAME, "td")] for l in
                      self.navigateur.find_elements(By.CSS_SELECTOR, "#id_agenda .Evenement")]
        self.assertEqual(len(evenements), 1, self.Diagnostic())
        self.assertEqual(evenements[0][2:], ["Sortie au musée", "Prévoir un pique-nique"], evenements)
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("PageCahierDeTexte", appels)
        self.assertIn("PageAgenda", appels)
        self.Capture("eleve-agenda.png")

    def test_informations_personnelles_du_parent(self):
        self.Connecter(self.http, "parent")
        self.Onglet(49)
        self.assertEqual(self.ErreursScripts(), [])
        vue = self.VueXml("#id_page")
        self.assertIsNotNone(vue, self.Diagnostic())
        # His own details, from the server, and his link to Léa, whose legal guardian he is not.
        self.assertIn(["Nom", "PETIT"], vue["lignes"], vue)
        self.assertIn(["Prénoms", "Paul"], vue["lignes"], vue)
        self.assertIn("Coordonnées", vue["sections"], vue)
        self.assertIn(["Responsable légal", "non"], vue["lignes"], vue)
        self.assertNotIn("Erreur", self.navigateur.find_element(By.ID, "id_page").text)
        self.Capture("parent-informations-personnelles.png")
        # The school lets him change nothing: no field, no button.
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page input, #id_enregistrer_infos_perso"), [])

    # The teacher may change his details and consents: his new e-mail address and an unticked
    # consent are in the page read again.
    def test_informations_personnelles_modifiees_par_le_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(49)
        courriel = self.navigateur.find_element(By.CSS_SELECTOR, "input[data-champ='EMail']")
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_infos_perso_Informations").text.count("DUPONT"), 1)
        courriel.clear()
        courriel.send_keys("jean.dupont@college-demo.fr")
        consentement = self.navigateur.find_element(By.CSS_SELECTOR, "input[data-champ='EMailEtablissementAutorise']")
        self.assertTrue(consentement.is_selected())
        consentement.click()
        self.navigateur.find_element(By.ID, "id_enregistrer_infos_perso").click()
        Attendre(lambda: "SaisieInformations" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "la saisie n'est pas envoyée")
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageInfosPerso") == 2,
                 "la page n'est pas relue")
        self.AttendrePage()
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "input[data-champ='EMail']").get_attribute("value"),
                         "jean.dupont@college-demo.fr", self.Diagnostic())
        self.assertFalse(self.navigateur.find_element(By.CSS_SELECTOR, "input[data-champ='EMailEtablissementAutorise']").is_selected())
        self.assertEqual(self.ErreursScripts(), [])
        self.Capture("professeur-informations-personnelles.png")

    # After a write the page is read again; until that reply is shown the page says it waits, so
    # that nobody takes the page of before, or its waiting message, for the page written.
    def test_page_relue_apres_saisie_en_attente_jusqu_a_sa_reponse(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(49)
        # The reply of the page read again is held until the test lets it go.
        self.navigateur.execute_script("""
            var dialogue = GEspace.dialogue, appeler = dialogue.Appeler.bind(dialogue);
            window.relectureRetenue = null;
            dialogue.Appeler = function (aNom, aParametres) {
              var reponse = appeler(aNom, aParametres);
              if (aNom !== "PageInfosPerso") return reponse;
              return new Promise(function (aFin, aErreur) {
                window.relectureRetenue = function () { reponse.then(aFin, aErreur); };
              });
            };""")
        self.navigateur.find_element(By.ID, "id_enregistrer_infos_perso").click()
        Attendre(lambda: self.Espace("window.relectureRetenue !== null"), "la page n'est pas relue")
        self.assertEqual(self.Espace("document.getElementById('id_page').getAttribute('data-etat')"), "attente",
                         self.Diagnostic())
        self.Espace("window.relectureRetenue()")
        self.AttendrePage()
        self.assertTrue(self.navigateur.find_elements(By.CSS_SELECTOR, "input[data-champ='EMail']"), self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])

    # A server whose school lets the parents change their contact details on their personal
    # page, not their consents; started for the lot whose cases ask for it.
    @classmethod
    def ServeurSaisieCoordonnees(cls):
        if getattr(cls, "saisie_coordonnees", None) is None:
            cls.saisie_coordonnees = Serveur(cls.racine, "saisie-coordonnees", False, cls.processus,
                                             ["--base-demo-saisie-coordonnees"])
        return cls.saisie_coordonnees

    # The fields of the personal page, each with its value (a box, whether it is ticked).
    def ChampsInfosPerso(self):
        return self.navigateur.execute_script("""
            var champs = {};
            document.querySelectorAll("#id_page input[data-champ]").forEach(function (aChamp) {
              champs[aChamp.getAttribute("data-champ")] = aChamp.type === "checkbox" ? aChamp.checked : aChamp.value;
            });
            return champs;""")

    def RemplirInfosPerso(self, valeurs):
        for nom, valeur in valeurs.items():
            champ = self.navigateur.find_element(By.CSS_SELECTOR, "input[data-champ='%s']" % nom)
            champ.clear()
            champ.send_keys(valeur)

    # The personal page saved, then read again, or its refusal shown; the texts of the page's
    # messages.
    def EnregistrerInfosPerso(self):
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageInfosPerso")
        self.navigateur.find_element(By.ID, "id_enregistrer_infos_perso").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageInfosPerso") > lectures
                 or "Erreur" in self.Message(), "la page n'est ni relue ni refusée : " + self.Diagnostic())
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # Léa's father gives his new e-mail address, mobile phone and address: the page read again,
    # then in a new session, shows them in its fields; his name, and the consents that the school
    # keeps, stay text.
    def test_le_parent_change_ses_coordonnees(self):
        serveur = self.ServeurSaisieCoordonnees()
        self.Connecter(serveur, "parent")
        self.Onglet(49)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(sorted(self.ChampsInfosPerso()),
                         sorted(["Adresse1", "Adresse2", "Adresse3", "Adresse4", "CodePostal", "Ville", "Pays",
                                 "EMail", "TelephonePortable", "IndicatifTel"]), self.Diagnostic())
        nouvelles = {"EMail": "paul.petit@exemple.fr", "TelephonePortable": "0612345678",
                     "Adresse1": "3 rue des Lilas", "CodePostal": "69003", "Ville": "Lyon"}
        self.RemplirInfosPerso(nouvelles)
        self.assertNotIn("Erreur", self.EnregistrerInfosPerso(), self.Diagnostic())
        for lecture in ("relue", "nouvelle session"):
            with self.subTest(lecture=lecture):
                if lecture == "nouvelle session":
                    self.Connecter(serveur, "parent")
                    self.Onglet(49)
                champs = self.ChampsInfosPerso()
                self.assertEqual({n: champs.get(n) for n in nouvelles}, nouvelles, self.Diagnostic())
                vue = self.VueXml("#id_page")
                for ligne in (["Nom", "PETIT"], ["Courriel autorisé", "non"], ["Courrier papier autorisé", "oui"]):
                    self.assertIn(ligne, vue["lignes"], vue)
        self.Capture("parent-coordonnees-modifiees.png")

    # The consents the school keeps: his page sent with a consent added, as an edited page would
    # send it, is refused with the rights' message, and neither the consent nor the e-mail address
    # sent with it is changed.
    def test_des_autorisations_que_l_etablissement_garde_ne_changent_pas(self):
        serveur = self.ServeurSaisieCoordonnees()
        self.Connecter(serveur, "parent")
        self.Onglet(49)
        avant = self.ChampsInfosPerso()["EMail"]
        self.Espace("(function (d) { var appeler = d.Appeler; d.Appeler = function (aNom, aAppel) {"
                    " if (aNom === 'SaisieInformations' && aAppel.donnees && aAppel.donnees.Informations)"
                    " aAppel.donnees.Autorisations = {SMSAutorise: true};"
                    " return appeler.apply(this, arguments); }; })(GEspace.dialogue)")
        self.RemplirInfosPerso({"EMail": "paul.petit@ailleurs.fr"})
        self.assertIn("Vos droits sont insuffisants pour effectuer cette opération.", self.EnregistrerInfosPerso(),
                      self.Diagnostic())
        for lecture in ("relue", "nouvelle session"):
            with self.subTest(lecture=lecture):
                if lecture == "nouvelle session":
                    self.Connecter(serveur, "parent")
                self.Onglet(21)
                self.Onglet(49)
                self.assertIn(["SMS autorisés", "non"], self.VueXml("#id_page")["lignes"], self.Diagnostic())
                self.assertEqual(self.ChampsInfosPerso()["EMail"], avant)

    # The allergy of the medical page's list.
    def CaseAllergie(self):
        return self.navigateur.find_element(By.CSS_SELECTOR, "#id_allergies input[aria-label='Arachide']")

    # The medical page saved, then read again.
    def EnregistrerInfosMedicales(self):
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageInfoMedicales")
        self.navigateur.find_element(By.ID, "id_enregistrer_infos_medicales").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageInfoMedicales") == lectures + 1,
                 "la page médicale n'est pas relue : " + self.Diagnostic())
        self.AttendrePage()
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())

    # The father ticks his daughter's allergy on her medical page; the page read again keeps it;
    # unticked, the file is as it was.
    def test_allergie_cochee_par_le_parent(self):
        self.Connecter(self.http, "parent")
        self.Onglet(36)
        Case = self.CaseAllergie
        Enregistrer = self.EnregistrerInfosMedicales

        self.assertFalse(Case().is_selected(), self.Diagnostic())
        Case().click()
        Enregistrer()
        try:
            self.assertTrue(Case().is_selected(), self.Diagnostic())
            appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieInfoMedicales"]
            # The entry and its waiting calls go from the medical tab, about Léa.
            self.assertTrue(appels, self.Diagnostic())
            self.assertEqual({a["onglet"] for a in appels}, {36})
            self.assertEqual(appels[0]["membre"], self.Espace("GElementSignature(GEspace.membre)"))
            self.Capture("parent-allergie-cochee.png")
        finally:
            Case().click()
            Enregistrer()
        self.assertFalse(Case().is_selected())
        self.assertEqual(self.ErreursScripts(), [])

    def test_trombinoscope_de_la_classe_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(77)
        self.assertEqual(self.ErreursScripts(), [])
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        # His class's pupils over the first term: Léa, without a photo.
        self.assertIn("PETIT Léa", vue["sections"], vue)
        self.assertIn(["Photo", "non"], vue["lignes"], vue)
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertIn("PageTrombinoscope", appels)
        self.Capture("professeur-trombinoscope.png")

    def test_le_changement_d_onglet_parvient_au_serveur_de_donnees(self):
        def Saisies():
            if not self.journal_donnees.exists():
                return []
            return [l for l in self.journal_donnees.read_text(errors="replace").splitlines()
                    if l.startswith("SAISIE GENRE")]

        avant = len(Saisies())
        # The space opens on its first tab as if it were clicked.
        self.Connecter(self.http, "eleve")
        attendues = 1
        # A session that a page request did not end takes a second click.
        if not any(e["code"] == 10 for e in self.Espace("GEspace.erreurs")):
            self.Onglet(self.Espace("GEspace.onglets")[-1])
            attendues = 2
        Attendre(lambda: len(Saisies()) >= avant + attendues,
                 "la navigation n'a pas atteint le serveur de données")
        # "Navigation" is the write of code 0.
        self.assertEqual(Saisies()[avant:], ["SAISIE GENRE 0"] * attendues)
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertEqual(appels.count("Navigation"), attendues)

    def test_une_page_ouverte_de_nouveau_ne_recharge_aucun_script(self):
        self.Ouvrir(self.http, "eleve")
        self.navigateur.get(self.http.Url("eleve"))
        Attendre(lambda: self.navigateur.find_elements(By.ID, "id_connexion"), "la page ne se recharge pas")
        tailles = self.navigateur.execute_script(
            "return performance.getEntriesByType('resource').filter(function (e) {"
            " return /\\.js$/.test(e.name) && e.name.indexOf('traductions.js') < 0; })"
            ".map(function (e) { return [e.name, e.transferSize]; });")
        self.assertGreaterEqual(len(tailles), 3, tailles)
        for nom, taille in tailles:
            self.assertEqual(taille, 0, nom)

    # The keys of every answer the page received, JSON members and XML element and attribute
    # names alike: the dictionary of the field names that no page may show as words. The
    # hook goes in before the login, so that the set-up's own keys are in it too.
    CROCHET_CLES = """
        if (window.GClesReponses) return;
        window.GClesReponses = {};
        var noter = function (aCle) { window.GClesReponses[aCle] = true; };
        var parcourir = function (aValeur, aProfondeur) {
          if (aValeur === null || typeof aValeur !== "object" || aProfondeur > 40) return;
          Object.keys(aValeur).forEach(function (aCle) {
            if (!Array.isArray(aValeur)) noter(aCle);
            var fils = aValeur[aCle];
            if (aCle === "xml" && typeof (fils && fils.V !== undefined ? fils.V : fils) === "string") {
              var arbre = new DOMParser().parseFromString(String(fils.V !== undefined ? fils.V : fils), "text/xml");
              Array.prototype.forEach.call(arbre.getElementsByTagName("*"), function (aNoeud) {
                noter(aNoeud.nodeName);
                Array.prototype.forEach.call(aNoeud.attributes, function (aAttribut) { noter(aAttribut.name); });
              });
            } else parcourir(fils, aProfondeur + 1);
          });
        };
        var appeler = ObjetMessage.prototype.Appeler;
        ObjetMessage.prototype.Appeler = function () {
          return appeler.apply(this, arguments).then(function (aReponse) {
            parcourir(aReponse, 0);
            return aReponse;
          });
        };
    """

    # A word of a page that names a field: a key of the answers written as code writes it (a
    # hump of capitals inside the word, or an underscore), which no French label is.
    @staticmethod
    def NomsDeChamps(texte, cles):
        champs = {c for c in cles if re.search(r"[a-z][A-Z]|_", c) and len(c) > 3}
        return sorted({mot for mot in re.findall(r"[\w#]+", texte) if mot in champs})

    # What a page shows that is meant for programs: the field names, a raw Boolean, a colour
    # code, an unfilled placeholder, an identifier of twelve hexadecimal digits.
    @classmethod
    def Illisibles(cls, texte, cles):
        defauts = ["champ " + c for c in cls.NomsDeChamps(texte, cles)]
        # The one-letter members of the answers' elements (label, number, kind, rank, type).
        defauts += sorted({"champ " + l.strip() for l in texte.splitlines() if l.strip() in ("L", "N", "G", "P", "T", "V", "_T")})
        for motif, nom in ((r"\b(true|false)\b", "booléen"), (r"#[0-9A-Fa-f]{6}\b", "couleur"),
                           (r"#\d\b", "paramètre"), (r"\b(?=[0-9A-F]*[A-F])(?=[0-9A-F]*\d)[0-9A-F]{10,}\b", "identifiant"),
                           (r"\b4294967295\b", "nombre interne")):
            defauts += sorted({nom + " " + m.group(0) for m in re.finditer(motif, texte)})
        return defauts

    # The tabs that do not work yet, with the reason: the walk fails on any other fault, and on
    # one of these once it works, so that the list only shrinks.
    ONGLETS_EN_ATTENTE = {}

    # The messages that say a page has nothing or cannot be shown.
    PAGES_SANS_CONTENU = ("Aucune donnée", "n'est pas disponible", "aucune donnée publiée", "Aucun onglet publié",
                          "Aucun élève à afficher", "Aucune classe à afficher", "Aucune période à afficher")

    # One case per space, the longest of the suite, so that the lots share them: every tab of the
    # account, its state in a table kept with the screenshots; the case fails on a tab that shows
    # "Erreur", nothing but the lack of data, a field name or a script error.
    def VerifierChaqueOnglet(self, page, serveur=None):
        serveur = serveur or self.http
        self.Ouvrir(serveur, page)
        self.navigateur.execute_script(self.CROCHET_CLES)
        self.SeConnecter(*COMPTES[page])
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()
        onglets = self.Espace("GEspace.onglets")
        self.assertTrue(onglets)
        libelles = {}
        table = []
        for onglet in onglets:
            if not self.navigateur.find_elements(By.ID, "id_onglet_%d" % onglet):
                # The previous page ended the session: a new one.
                self.Ouvrir(serveur, page)
                self.navigateur.execute_script(self.CROCHET_CLES)
                self.SeConnecter(*COMPTES[page])
                self.AttendreConnexion()
                self.AttendrePage()
            self.Onglet(onglet)
            libelle = self.navigateur.find_element(By.ID, "id_onglet_%d" % onglet).text.strip()
            defauts = []
            if libelle in libelles:
                defauts.append("même nom que l'onglet %d" % libelles[libelle])
            libelles[libelle] = onglet
            defauts += ["script : " + e for e in self.ErreursScripts()]
            contenu = self.navigateur.find_element(By.ID, "id_page").text.strip()
            if not contenu:
                defauts.append("page vide")
            if re.search(r"\bErreur\b", contenu):
                defauts.append("Erreur")
            corps = [l for l in contenu.splitlines() if l.strip()][1:]
            if not corps or all(any(m in l for m in self.PAGES_SANS_CONTENU) for l in corps):
                defauts.append("sans contenu : " + " / ".join(corps))
            cles = self.Espace("Object.keys(window.GClesReponses || {})")
            defauts += self.Illisibles(self.navigateur.find_element(By.TAG_NAME, "body").text, cles)
            # A page that the space does not serve ends the session: the person is sent back to
            # the login, with nothing of what the tab promised.
            fermetures = sorted({e["code"] for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)})
            if fermetures:
                defauts.append("session fermée (code %s)" % ", ".join(str(c) for c in fermetures))
            self.Capture("%s-onglet-%d.png" % (page, onglet))
            table.append((onglet, libelle, defauts))
            if fermetures:
                self.navigateur.execute_script("GEspace.erreurs = [];")
                self.navigateur.get("about:blank")
        lignes = ["%3d  %-40s %s" % (o, l, "marche" if not d else "; ".join(d)) for o, l, d in table]
        (self.resultats / ("onglets-%s.txt" % page)).write_text("\n".join(lignes) + "\n", encoding="utf-8")
        print("\n".join(["Onglets de l'espace %s :" % page] + lignes), file=sys.stderr)
        attendus = {o for (p, o) in self.ONGLETS_EN_ATTENTE if p == page}
        self.assertEqual([ligne for (o, l, d), ligne in zip(table, lignes) if bool(d) != (o in attendus)], [], page)

    def test_chaque_onglet_publie_de_l_eleve_s_affiche(self):
        self.VerifierChaqueOnglet("eleve")

    def test_chaque_onglet_publie_du_parent_s_affiche(self):
        self.VerifierChaqueOnglet("parent")

    def test_chaque_onglet_publie_du_professeur_s_affiche(self):
        self.VerifierChaqueOnglet("professeur")

    def test_chaque_onglet_publie_de_la_vie_scolaire_s_affiche(self):
        self.VerifierChaqueOnglet("viescolaire")

    def test_chaque_onglet_publie_de_l_eleve_sur_mobile_s_affiche(self):
        self.VerifierChaqueOnglet("mobile.eleve")

    def test_chaque_onglet_publie_du_parent_sur_mobile_s_affiche(self):
        self.VerifierChaqueOnglet("mobile.parent")

    def test_chaque_onglet_publie_du_professeur_sur_mobile_s_affiche(self):
        self.VerifierChaqueOnglet("mobile.professeur")

    # The document behind a link of the page, fetched by the browser: its status and bytes.
    def Telecharger(self, url):
        resultat = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            fetch(arguments[0]).then(function (r) { return r.arrayBuffer().then(function (b) {
              var octets = new Uint8Array(b), texte = "";
              for (var i = 0; i < octets.length; i++) texte += String.fromCharCode(octets[i]);
              fin({statut: r.status, contenu: btoa(texte)}); }); },
              function (e) { fin({erreur: String(e)}); });
        """, url)
        self.assertEqual(resultat.get("statut"), 200, resultat)
        return base64.b64decode(resultat["contenu"])

    def test_le_parent_telecharge_le_bulletin_en_pdf(self):
        self.Connecter(self.http, "parent")
        self.Onglet(13)
        self.navigateur.find_element(By.ID, "id_pdf_13").click()
        liens = Attendre(lambda: self.navigateur.find_elements(By.ID, "id_pdf_13_lien"),
                         "le lien du bulletin n'arrive pas : " + self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])
        pdf = self.resultats / "parent-bulletin.pdf"
        pdf.write_bytes(self.Telecharger(liens[0].get_attribute("href")))
        verification = subprocess.run(["qpdf", "--check", str(pdf)], capture_output=True, text=True)
        self.assertEqual(verification.returncode, 0, verification.stdout + verification.stderr)
        texte = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout
        self.assertIn("PETIT", texte)
        self.assertIn("MATHEMATIQUES", texte.upper())
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "GenerationPDF"]
        self.assertEqual([a["onglet"] for a in appels], [13])
        self.Capture("parent-bulletin-pdf.png")

    # The pupil turns to next week in her timetable: the grid's days move on by seven and the
    # week asked is the one chosen; the week's timetable downloads as a PDF that qpdf accepts.
    def test_semaine_suivante_et_pdf_de_l_emploi_du_temps(self):
        self.Connecter(self.http, "eleve")
        self.Onglet(16)
        jours = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille .EnTeteJour")]
        # The options are the weeks of the year in order.
        semaines = Select(self.navigateur.find_element(By.ID, "id_semaine_emploi"))
        suivante = str(int(semaines.first_selected_option.get_attribute("value")) + 1)
        semaines.select_by_value(suivante)
        Attendre(lambda: self.Espace("(document.getElementById('id_semaine_emploi') || {}).value") == suivante
                 and self.Espace("document.getElementById('id_page').getAttribute('data-etat')") == "pret",
                 "la semaine choisie n'est pas lue")
        suivants = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille .EnTeteJour")]
        lundi = datetime.datetime.strptime(jours[0].split()[1] + "/2026", "%d/%m/%Y")
        attendu = lundi + datetime.timedelta(days=7)
        self.assertEqual(suivants[0], "Lundi " + attendu.strftime("%d/%m"), (jours, suivants))
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageEmploiDuTemps"]
        self.assertEqual(len(appels), 2, appels)
        self.navigateur.find_element(By.ID, "id_pdf_emploi_du_temps").click()
        liens = Attendre(lambda: self.navigateur.find_elements(By.ID, "id_pdf_emploi_du_temps_lien"),
                         "le lien de l'emploi du temps n'arrive pas : " + self.Diagnostic())
        pdf = self.resultats / "eleve-emploi-du-temps.pdf"
        pdf.write_bytes(self.Telecharger(liens[0].get_attribute("href")))
        verification = subprocess.run(["qpdf", "--check", str(pdf)], capture_output=True, text=True)
        self.assertEqual(verification.returncode, 0, verification.stdout + verification.stderr)
        self.assertIn("MATHEMATIQUES", subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout)
        self.assertEqual(self.ErreursScripts(), [])
        self.Capture("eleve-emploi-du-temps-semaine-suivante.png")

    # The week's timetable as PDF of each member of the demonstration: the teacher's week 28 keeps
    # the Monday lesson that 4A's outing cancels, as his page does, with the label of the
    # cancellation in the cell's upper corner; Léa's and her father's week 27 names her
    # teacher with his initial under the subject; her father's week 28, whose only lesson the
    # school does not publish to families, gives no document.
    def test_le_pdf_de_la_semaine_de_chacun_montre_ce_que_montre_sa_page(self):
        cas = [
            ("professeur", 28, ["DUPONT Jean", "MATHEMATIQUES", "4A", "Classe absente"], ["DUPONT J."]),
            ("eleve", 27, ["PETIT Léa", "MATHEMATIQUES", "DUPONT J."], ["Classe absente"]),
            ("parent", 27, ["PETIT Léa", "MATHEMATIQUES", "DUPONT J."], ["Classe absente"]),
            ("parent", 28, None, None),
        ]
        for page, semaine, presents, absents in cas:
            with self.subTest(page=page, semaine=semaine):
                self.Connecter(self.http, page)
                self.Onglet(16)
                # The chooser lists the weeks of the year in order.
                semaines = Select(self.navigateur.find_element(By.ID, "id_semaine_emploi"))
                valeur = semaines.options[semaine - 1].get_attribute("value")
                semaines.select_by_index(semaine - 1)
                Attendre(lambda: self.Espace("(document.getElementById('id_semaine_emploi') || {}).value") == valeur
                         and self.Espace("document.getElementById('id_page').getAttribute('data-etat')") == "pret",
                         "la semaine choisie n'est pas lue")
                self.navigateur.find_element(By.ID, "id_pdf_emploi_du_temps").click()
                Attendre(lambda: self.navigateur.find_elements(By.ID, "id_pdf_emploi_du_temps_lien")
                         or self.navigateur.find_element(By.ID, "id_pdf_emploi_du_temps_resultat").text,
                         "la demande du PDF ne répond pas : " + self.Diagnostic())
                self.assertEqual(self.ErreursScripts(), [])
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "GenerationPDF"]
                self.assertEqual(len(appels), 1, appels)
                liens = self.navigateur.find_elements(By.ID, "id_pdf_emploi_du_temps_lien")
                if presents is None:
                    self.assertEqual(liens, [], self.Diagnostic())
                    continue
                self.assertEqual(len(liens), 1, self.Diagnostic())
                pdf = self.resultats / ("%s-emploi-du-temps-semaine-%d.pdf" % (page, semaine))
                pdf.write_bytes(self.Telecharger(liens[0].get_attribute("href")))
                verification = subprocess.run(["qpdf", "--check", str(pdf)], capture_output=True, text=True)
                self.assertEqual(verification.returncode, 0, verification.stdout + verification.stderr)
                texte = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout
                for morceau in presents:
                    self.assertIn(morceau, texte)
                for morceau in absents:
                    self.assertNotIn(morceau, texte)
                subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", str(pdf),
                                str(pdf.with_suffix(""))], check=True)

    # The server gives no document to the mobile spaces, and takes a request for one as a request
    # they may not make, which ends the session: their timetable offers no PDF, and the account
    # stays logged in once the page was read.
    def test_l_emploi_du_temps_mobile_ne_propose_aucun_pdf(self):
        for page in ("mobile.eleve", "mobile.parent", "mobile.professeur"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(16)
                self.assertTrue(self.navigateur.find_elements(By.ID, "id_semaine_emploi"), self.Diagnostic())
                boutons = self.navigateur.find_elements(By.ID, "id_pdf_emploi_du_temps")
                for bouton in boutons:
                    bouton.click()
                    Attendre(lambda: self.navigateur.find_element(By.ID, "id_pdf_emploi_du_temps_resultat").text,
                             "la demande du PDF ne répond pas")
                self.assertEqual([b.text for b in boutons], [])
                self.assertEqual([e for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)], [])
                self.Onglet(10)
                self.assertNotIn("expiré", self.navigateur.find_element(By.ID, "id_page").text)
                self.assertEqual(self.ErreursScripts(), [])

    # A document asked once the session has ended says why in the server's words, never as the
    # text of a script object: the pupil's timetable, the teacher's school booklet and quiz.
    def test_un_document_demande_apres_la_fin_de_la_session_dit_pourquoi(self):
        cas = [
            ("eleve", 16, "#id_pdf_emploi_du_temps", "#id_pdf_emploi_du_temps_resultat"),
            ("professeur", 83, "#id_livret_scolaire", "#id_resultat_livret"),
            ("professeur", 85, "#id_qcm .ExporterQCM", "#id_resultat_export_qcm"),
        ]
        for page, onglet, bouton, resultat in cas:
            with self.subTest(page=page, onglet=onglet):
                self.Connecter(self.http, page)
                self.Onglet(onglet)
                self.navigateur.execute_async_script("""
                    var fin = arguments[arguments.length - 1];
                    GEspace.dialogue.Appeler("SaisieDeconnexion", {_Signature_: {membre: GElementSignature(GEspace.membre),
                      onglet: GEspace.ongletCourant}, donnees: {}}).then(function () { fin(); }, function () { fin(); });""")
                self.navigateur.find_element(By.CSS_SELECTOR, bouton).click()
                message = Attendre(lambda: " / ".join(m.text.strip() for m in
                                                      self.navigateur.find_elements(By.CSS_SELECTOR, resultat)),
                                   "la demande du document ne répond pas")
                self.assertIn("expiré", message)
                self.assertNotIn("object", message)
                self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "a[download]"), [])

    # The pupil's own timetable offers the subscription link of calendar programs; the link
    # alone, with no session, gives her lessons as an iCalendar text that libical reads: the
    # Monday mathematics lesson from 08:00 to 09:00.
    def test_lien_d_abonnement_au_calendrier_de_l_eleve(self):
        self.Connecter(self.http, "eleve")
        self.Onglet(16)
        liens = Attendre(lambda: self.navigateur.find_elements(By.ID, "id_lien_calendrier"),
                         "le lien d'abonnement n'apparaît pas : " + self.Diagnostic())
        adresse = liens[0].get_attribute("href")
        self.assertIn("/ical/", adresse)
        self.assertIn("icalsecurise=", adresse)
        texte = urllib.request.urlopen(adresse, timeout=30).read().decode("utf-8")
        self.assertTrue(texte.startswith("BEGIN:VCALENDAR"), texte[:200])
        evenements = LireCalendrier(texte)
        self.assertIsNotNone(evenements, texte[:2000])
        lecons = [e for e in evenements if not e[3]]
        self.assertTrue(lecons, texte[:2000])
        for resume, debut, fin, _ in lecons:
            self.assertIn("MATHEMATIQUES", resume)
            self.assertEqual((debut[8:], fin[8:]), ("T080000", "T090000"), (resume, debut, fin))
        self.assertEqual(self.ErreursScripts(), [])

    def ChangerMotDePasse(self, ancien, nouveau, confirmation=None):
        for champ, valeur in (("id_ancien_mdp", ancien), ("id_nouveau_mdp", nouveau),
                              ("id_confirmation_mdp", nouveau if confirmation is None else confirmation)):
            element = self.navigateur.find_element(By.ID, champ)
            element.clear()
            element.send_keys(valeur)
        self.navigateur.execute_script("document.getElementById('id_message_mdp').textContent = '';")
        self.navigateur.find_element(By.ID, "id_changer_mdp").click()
        return Attendre(lambda: self.navigateur.find_element(By.ID, "id_message_mdp").text.strip(),
                        "le changement de mot de passe ne répond pas")

    # The parent changes his password on the account tab, logs out, is refused with the old one
    # and let in with the new one. On programs of their own: the school's rules would not let the
    # page put the demonstration's shorter password back for the other cases.
    def test_changement_de_mot_de_passe_deconnexion_et_nouvelle_connexion(self):
        identifiant, ancien = COMPTES["parent"]
        nouveau = "Autre2Demo"
        processus = []
        try:
            serveur = Serveur(self.racine, "mot-de-passe", False, processus)
            self.Connecter(serveur, "parent")
            self.Onglet(21)
            # The school's rules are said under the new password, and a password they refuse is
            # refused for that reason.
            self.assertRegex(self.navigateur.find_element(By.ID, "id_regles_mdp").text, r"^De \d+ à 32 caractères")
            self.assertEqual(self.ChangerMotDePasse(ancien, "a1"), "La longueur du nouveau mot de passe n'est pas admise.")
            self.assertEqual(self.ChangerMotDePasse(ancien, nouveau, "Autre"),
                             "La confirmation ne reprend pas le nouveau mot de passe.")
            self.assertIn("incorrect", self.ChangerMotDePasse("faux", nouveau))
            self.assertEqual(self.ChangerMotDePasse(ancien, nouveau), "Votre mot de passe a été modifié.",
                             self.Diagnostic())
            # The data server read the enciphered user of the entry and changed his account once.
            self.assertEqual(serveur.journal_donnees.read_text(errors="replace").count("MOT DE PASSE MODIFIE"), 1)
            self.assertEqual(self.ErreursScripts(), [])
            self.Capture("parent-compte-mot-de-passe.png")
            self.navigateur.find_element(By.ID, "id_deconnexion").click()
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_connexion"), "la déconnexion ne ramène pas la connexion")
            appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
            self.assertNotIn("Authentification", appels)
            self.SeConnecter(identifiant, ancien)
            self.assertIn("incorrect", self.AttendreConnexion())
            self.Ouvrir(serveur, "parent")
            self.SeConnecter(identifiant, nouveau)
            self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # The programs a case started for itself, stopped once the browser left their page; what the
    # console said meanwhile is read, not left to the next case.
    def ArreterProgrammes(self, processus):
        self.navigateur.get("about:blank")
        self.LireLog()
        for programme in reversed(processus):
            programme.Arreter()

    # The server stops while the pupil reads her space: the tab she opens says the server does
    # not answer, in words of the page rather than the browser's.
    def test_un_onglet_ouvert_quand_le_serveur_est_arrete_dit_qu_il_ne_repond_pas(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "arret", False, processus)
            self.Connecter(serveur, "eleve")
            serveur.processus.Arreter()
            self.navigateur.find_element(By.ID, "id_onglet_12").click()
            self.AttendrePage()
            texte = self.navigateur.find_element(By.ID, "id_page").text
            self.assertIn("Le serveur ne répond pas", texte, self.Diagnostic())
            self.assertNotIn("fetch", texte)
            # The refused connection is the only error the console shows; read here, it is not
            # left to the next case.
            erreurs = self.ErreursScripts()
            self.assertTrue(all("ERR_CONNECTION_REFUSED" in e for e in erreurs), erreurs)
        finally:
            self.ArreterProgrammes(processus)

    def test_suivi_pluriannuel_de_l_eleve(self):
        # Léa was in 5A last year, where she had 13 in maths and her class 11.5; she is in 4A now.
        for page in ("eleve", "parent", "professeur"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(44)
                self.assertEqual(self.ErreursScripts(), [])
                lignes = self.Lignes("#id_suivi_pluriannuel tr.SuiviPluriannuel")
                self.assertTrue(lignes, self.Diagnostic())
                self.assertEqual(lignes[0], ["Classe", "5A", "4A"], self.Diagnostic())
                maths = [l for l in lignes if l[0] == "MATHEMATIQUES"]
                self.assertEqual(len(maths), 1, lignes)
                self.assertEqual(maths[0][1], "13,00 (classe : 11,50)", lignes)
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageSuiviPluriannuel"]
                self.assertEqual([a["onglet"] for a in appels], [44])
                self.Capture("%s-suivi-pluriannuel.png" % page)
        # The teacher reads it for a pupil of his class, chosen in the list.
        eleves = Select(self.navigateur.find_element(By.ID, "id_eleve_suivi_pluriannuel"))
        self.assertEqual([o.text for o in eleves.options], ["PETIT Léa"], self.Diagnostic())

    def test_rencontres_parents_professeurs(self):
        # The evening from 17:00 for an hour: Léa's father cannot come at 17:40, the session
        # closes at 17:55; he meets DUPONT at 17:20 about maths.
        self.Connecter(self.http, "parent")
        self.Onglet(91)
        self.assertEqual(self.ErreursScripts(), [])
        places = self.Lignes("#id_indisponibilites_rencontre tr.PlaceRencontre")
        self.assertEqual([p[0] for p in places], ["17:%02d" % m for m in range(0, 60, 5)], self.Diagnostic())
        self.assertEqual([p for p in places if p[1]], [["17:40", "Indisponible"], ["17:55", "Session fermée"]])
        self.assertTrue(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitreSection").text
                        .startswith("Réunion des 4e du "))
        for onglet in (92, 94):
            self.Onglet(onglet)
            self.assertEqual(self.ErreursScripts(), [])
            rencontres = self.Lignes("#id_rencontres tr.Rencontre")
            self.assertEqual(len(rencontres), 1, self.Diagnostic())
            self.assertEqual(rencontres[0][:2], ["17:20", "MATHEMATIQUES"], rencontres)
            self.assertIn("DUPONT", rencontres[0][2])
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"].startswith("Rencontre")]
        self.assertEqual([(a["nom"], a["onglet"]) for a in appels],
                         [("RencontreIndisponibilites", 91), ("RencontrePlanning", 92), ("RencontrePlanning", 94)])
        self.Capture("parent-rencontres.png")
        # The teacher's planning names the pupil and her class.
        self.Connecter(self.http, "professeur")
        self.Onglet(94)
        self.assertEqual(self.ErreursScripts(), [])
        rencontres = self.Lignes("#id_rencontres tr.Rencontre")
        self.assertEqual(len(rencontres), 1, self.Diagnostic())
        self.assertEqual(rencontres[0][0], "17:20")
        self.assertEqual(rencontres[0][2], "PETIT Léa - 4A")

    def test_choix_d_orientation_du_parent(self):
        # 4EME leads to 2GT and CAP; CAP's speciality CUISINE is offered by LYCEE HUGO. Each
        # choice is named back as the server's list named it.
        self.Connecter(self.http, "parent")
        self.Onglet(15)
        self.assertEqual(self.ErreursScripts(), [])
        def Choix():
            # Read at once: each answer replaces the section.
            return self.navigateur.execute_script(
                "return Array.prototype.map.call(document.querySelectorAll("
                "'#id_choix_orientations .ChoixOrientation'), function (b) { return b.textContent; });")
        self.assertEqual(Choix(), ["2GT", "CAP"], self.Diagnostic())
        self.navigateur.find_elements(By.CSS_SELECTOR, "#id_choix_orientations .ChoixOrientation")[1].click()
        Attendre(lambda: Choix() == ["CUISINE"], "les spécialités de CAP ne s'affichent pas : %s" % Choix())
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_choix_orientations .ChoixOrientation").click()
        etablissements = Attendre(lambda: self.navigateur.execute_script(
            "return Array.prototype.map.call(document.querySelectorAll("
            "'#id_choix_orientations .Etablissement'), function (e) { return e.textContent; });"),
            "les établissements de CUISINE ne s'affichent pas")
        self.assertEqual(etablissements, ["LYCEE HUGO"])
        self.assertEqual(self.ErreursScripts(), [])
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageListeOrientations"]
        self.assertEqual(len(appels), 3, appels)
        self.Capture("parent-choix-orientation.png")

    # The orientations tab opens on the pupil's level among the school's levels, with what it
    # leads to; another level shows its own, and the level's choice alone asks for nothing more.
    def test_liste_des_orientations_du_parent_par_niveau(self):
        self.Connecter(self.http, "parent")
        self.Onglet(14)
        self.assertEqual(self.ErreursScripts(), [])
        choix = Select(self.navigateur.find_element(By.ID, "id_niveau_orientations"))
        self.assertEqual(choix.first_selected_option.text, "4EME", self.Diagnostic())
        self.assertEqual(choix.options[0].text, "Choix du niveau")
        def Choix():
            return self.navigateur.execute_script(
                "return Array.prototype.map.call(document.querySelectorAll("
                "'#id_choix_orientations .ChoixOrientation'), function (b) { return b.textContent; });")
        self.assertEqual(Choix(), ["2GT", "CAP"], self.Diagnostic())
        appels = [a for a in self.Espace("GEspace.dialogue.journal")
                  if a["nom"] in ("ListeNiveaux", "PageOrientations", "PageListeOrientations")]
        self.assertEqual([(a["nom"], a["onglet"]) for a in appels],
                         [("ListeNiveaux", 14), ("PageOrientations", 14), ("PageListeOrientations", 14)])
        self.Capture("parent-liste-orientations.png")
        choix.select_by_visible_text("Choix du niveau")
        self.AttendrePage()
        self.assertEqual(Choix(), [])
        self.assertTrue(self.navigateur.find_elements(By.ID, "id_aide_orientations"), self.Diagnostic())
        # Last year's level, 5EME, leads nowhere in the base: said so, after one call.
        nombre = len(self.Espace("GEspace.dialogue.journal"))
        choix.select_by_visible_text("5EME")
        self.AttendrePage()
        self.assertFalse(self.navigateur.find_elements(By.ID, "id_aide_orientations"))
        self.assertEqual(Choix(), [])
        self.assertIn("Aucun choix", self.navigateur.find_element(By.ID, "id_choix_orientations").text, self.Diagnostic())
        self.assertEqual([a["nom"] for a in self.Espace("GEspace.dialogue.journal")[nombre:]],
                         ["PageListeOrientations"])
        self.assertEqual(self.ErreursScripts(), [])

    # The families' day: a parent of two children, each child's pages chosen from the child
    # chooser.

    # A server whose base gives Léa's father a second child, Jules, of 4A, with a 9 in maths,
    # and publishes the last grades on the home page; started for the lot whose cases ask for it.
    @classmethod
    def ServeurDeuxEnfants(cls):
        if cls.deux_enfants is None:
            cls.deux_enfants = Serveur(cls.racine, "deux-enfants", False, cls.processus,
                                       ["--base-demo-deux-enfants", "--base-demo-moyenne-accueil"])
        return cls.deux_enfants

    def ChoisirEnfant(self, prenom):
        choix = Select(self.navigateur.find_element(By.ID, "id_membre"))
        choix.select_by_visible_text("PETIT " + prenom)
        self.AttendrePage()
        self.assertEqual(self.Espace("GEspace.membre.L"), "PETIT " + prenom)

    # Each child's pages show that child's data alone, whichever child was shown before: the
    # chooser names the pupil of every call, and her brother's grade, login and internship never
    # reach her pages (nor hers his).
    def test_les_pages_de_chaque_enfant_ne_montrent_que_lui(self):
        self.Connecter(self.ServeurDeuxEnfants(), "parent")
        enfants = self.Espace("GEspace.Enfants()")
        self.assertEqual([e["L"] for e in enfants], ["PETIT Léa", "PETIT Jules"], self.Diagnostic())
        membres = {e["L"].split()[1]: {"N": e["N"], "G": 4} for e in enfants}
        cas = [
            (12, "Relevé de notes", {"Léa": "15,00/20", "Jules": "9,00/20"}),
            (22, "Compte enfant", {"Léa": "lea.petit", "Jules": "jules.petit"}),
            (42, "Fiche de stage", {"Léa": "Découverte du commerce", "Jules": "Aucun stage pour PETIT Jules."}),
        ]
        for onglet, nom, textes in cas:
            for prenom in ("Léa", "Jules", "Léa"):
                with self.subTest(onglet=nom, enfant=prenom):
                    self.ChoisirEnfant(prenom)
                    debut = len(self.Espace("GEspace.dialogue.journal"))
                    self.Onglet(onglet)
                    self.assertEqual(self.ErreursScripts(), [])
                    texte = self.navigateur.find_element(By.ID, "id_page").text
                    autre = "Jules" if prenom == "Léa" else "Léa"
                    self.assertIn(textes[prenom], texte, self.Diagnostic())
                    self.assertNotIn(textes[autre], texte)
                    appels = self.Espace("GEspace.dialogue.journal")[debut:]
                    self.assertTrue(appels)
                    self.assertEqual([a for a in appels if a["membre"] != membres[prenom]], [], appels)
        # The transcript's PDF is the chosen child's.
        self.ChoisirEnfant("Jules")
        self.Onglet(12)
        self.navigateur.find_element(By.ID, "id_pdf_12").click()
        lien = Attendre(lambda: self.navigateur.find_elements(By.CSS_SELECTOR, "#id_pdf_12_resultat a[download]"),
                        "le relevé de notes en PDF ne vient pas : " + self.Diagnostic())[0]
        # Named by the server after the pupil of the document.
        self.assertEqual(lien.get_attribute("download"), "Relevé de notes de PETIT Jules.pdf")
        self.assertEqual(self.ErreursScripts(), [])

    # The home page's last grades of each child read as a person reads them: the grade, its
    # scale, date and subject, and none of the flags the page keeps for itself.
    def test_les_dernieres_notes_de_l_accueil_se_lisent_en_mots(self):
        self.Connecter(self.ServeurDeuxEnfants(), "parent")
        for prenom, note in (("Léa", "15,00"), ("Jules", "9,00")):
            with self.subTest(enfant=prenom):
                self.ChoisirEnfant(prenom)
                self.Onglet(7)
                self.assertEqual(self.ErreursScripts(), [])
                blocs = self.navigateur.find_elements(By.ID, "id_accueil_Notes")
                self.assertTrue(blocs, self.Diagnostic())
                lignes = [l.strip() for l in blocs[0].text.splitlines()]
                self.assertIn("Note " + note, lignes, lignes)
                self.assertIn("Service MATHEMATIQUES", lignes, lignes)
                self.assertEqual([l for l in lignes if l.startswith("Est en groupe")], [], lignes)

    # Hugo, a pupil of no class, opens his pages over a term: they say that there is no term to
    # show him, not that he is missing, and ask the server nothing about a term.
    def test_les_pages_d_un_eleve_sans_classe_disent_qu_il_n_a_pas_de_periode(self):
        serveur = self.ServeurDeuxEnfants()
        self.Ouvrir(serveur, "eleve")
        self.SeConnecter("hugo.martin", "Demo8")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()
        for onglet, requete, attendu in [(12, "PageReleve", "Aucune période à afficher."),
                                         (13, "PageBulletins", "Aucune période à afficher."),
                                         (41, "PageConseilDeClasse", "Aucune classe à afficher.")]:
            with self.subTest(onglet=onglet):
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertIn(attendu, self.Message(), self.Diagnostic())
                self.assertNotIn("Aucun élève", self.Message())
                self.assertNotIn(requete, [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])

    # The father ticks Jules's allergy: Jules's medical page keeps it, Léa's does not get it,
    # and the entry names Jules.
    def test_une_allergie_cochee_pour_un_enfant_reste_la_sienne(self):
        self.Connecter(self.ServeurDeuxEnfants(), "parent")
        Case = self.CaseAllergie
        Enregistrer = self.EnregistrerInfosMedicales
        self.ChoisirEnfant("Jules")
        self.Onglet(36)
        jules = self.Espace("GElementSignature(GEspace.membre)")
        self.assertFalse(Case().is_selected(), self.Diagnostic())
        Case().click()
        Enregistrer()
        try:
            self.assertTrue(Case().is_selected(), self.Diagnostic())
            appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieInfoMedicales"]
            self.assertTrue(appels, self.Diagnostic())
            self.assertEqual([a["membre"] for a in appels if a["membre"] != jules], [], appels)
            self.ChoisirEnfant("Léa")
            self.assertFalse(Case().is_selected(), self.Diagnostic())
            self.ChoisirEnfant("Jules")
            self.assertTrue(Case().is_selected(), self.Diagnostic())
        finally:
            if self.Espace("GEspace.membre.L") != "PETIT Jules":
                self.ChoisirEnfant("Jules")
            if Case().is_selected():
                Case().click()
                Enregistrer()
        self.assertEqual(self.ErreursScripts(), [])

    # The parent chooses the other child while a tab's page is on its way: the page shown is
    # the chosen child's, asked once and about him alone, and nothing of the first call's
    # replies is shown nor refused.
    def test_un_enfant_choisi_pendant_qu_un_onglet_se_charge_a_sa_page_seule(self):
        self.Connecter(self.ServeurDeuxEnfants(), "parent")
        self.ChoisirEnfant("Léa")
        self.Onglet(12)
        self.assertIn("15,00/20", self.navigateur.find_element(By.ID, "id_page").text, self.Diagnostic())
        jules = self.Espace("GElementSignature(GEspace.Enfants()[1])")
        debut = len(self.Espace("GEspace.dialogue.journal"))
        self.navigateur.execute_script("""
            document.getElementById("id_onglet_13").click();
            var choix = document.getElementById("id_membre");
            choix.value = "1";
            choix.dispatchEvent(new Event("change"));""")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Espace("GEspace.erreurs"), [])
        self.assertEqual(self.Lignes("#id_bulletin .ServiceBulletin")[0][:3], ["MATHEMATIQUES", "DUPONT J.", "9,00"],
                         self.Diagnostic())
        appels = self.Espace("GEspace.dialogue.journal")[debut:]
        self.assertEqual([a["membre"] for a in appels if a["nom"] == "PageBulletins"], [jules], appels)
        # Each call took the order number its predecessor's reply gave.
        ordres = [a["ordre"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertEqual(ordres, list(range(1, 2 * len(ordres), 2)), appels)

    # Two calls asked at once, as two parts of a page ask: each gets its own reply, neither
    # is refused for reusing the other's order number.
    def test_deux_appels_demandes_ensemble_ont_chacun_leur_reponse(self):
        self.Connecter(self.http, "eleve")
        reponses = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var appeler = function (aOnglet) {
              return GEspace.dialogue.Appeler("Navigation", {_Signature_: {membre: GElementSignature(GEspace.membre),
                onglet: aOnglet}, donnees: {onglet: aOnglet, ongletPrec: GEspace.ongletCourant}}).then(
                function () { return "réponse"; }, function (aErreur) { return "refus : " + aErreur.titre; });
            };
            Promise.all([appeler(16), appeler(12)]).then(fin);""")
        self.assertEqual(reponses, ["réponse", "réponse"])
        self.assertEqual(self.ErreursScripts(), [])
        # The session goes on.
        self.Onglet(16)
        self.assertTrue(self.navigateur.find_elements(By.ID, "id_grille"), self.Diagnostic())

    # The father who forgot his password presses each button of the recovery twice: one key is
    # mailed, it changes his password, and he logs in with the new one. On programs of their own:
    # the other cases log in with the demonstration's password.
    def test_la_recuperation_du_mot_de_passe_pressee_deux_fois_garde_sa_cle(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "recuperation", False, processus, courriel=True)
            self.Ouvrir(serveur, "parent")
            self.navigateur.find_element(By.ID, "id_mot_de_passe_oublie").click()
            self.navigateur.find_element(By.ID, "id_courriel_recuperation").send_keys("paul.petit@famille.demo")
            self.navigateur.execute_script(
                "var b = document.querySelector('#id_recuperation_courriel button'); b.click(); b.click();")
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_cle_recuperation"),
                     "la clé n'est pas demandée : " + self.Diagnostic())
            courriels = Attendre(lambda: sorted(serveur.courriels.glob("*.eml")), "aucun courriel n'arrive")
            cle = re.search(r"(\w{4}-\w{4}-\w{4}-\w{4})<br>", courriels[0].read_text(errors="replace")).group(1)
            nouveau = "Retrouve3Demo"
            self.navigateur.find_element(By.ID, "id_cle_recuperation").send_keys(cle)
            self.navigateur.find_element(By.ID, "id_mdp_recuperation").send_keys(nouveau)
            self.navigateur.execute_script(
                "var b = document.querySelector('#id_recuperation_cle button'); b.click(); b.click();")
            message = Attendre(lambda: "modifié" in self.Message() and self.Message(), "le mot de passe n'est pas changé")
            self.assertIn("Votre mot de passe a été modifié.", message, self.Diagnostic())
            self.assertNotIn("Le serveur est occupé", self.Message())
            self.assertEqual(len(sorted(serveur.courriels.glob("*.eml"))), 1)
            self.assertEqual(self.ErreursScripts(), [])
            self.Ouvrir(serveur, "parent")
            self.SeConnecter(COMPTES["parent"][0], nouveau)
            self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.AttendrePage()
        finally:
            self.ArreterProgrammes(processus)

    # The login pressed twice in a row, as an impatient hand does: one login goes, and the space
    # opens with no refused call.
    def test_la_connexion_pressee_deux_fois_ne_part_qu_une_fois(self):
        self.Ouvrir(self.http, "parent")
        identifiant, mot_de_passe = COMPTES["parent"]
        self.navigateur.find_element(By.ID, "id_identifiant").send_keys(identifiant)
        self.navigateur.find_element(By.ID, "id_motdepasse").send_keys(mot_de_passe)
        self.navigateur.execute_script(
            "var bouton = document.getElementById('id_seconnecter'); bouton.click(); bouton.click();")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Espace("GEspace.erreurs"), [])
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertEqual((appels.count("Identification"), appels.count("Authentification")), (1, 1), appels)

    # On the phone, the homework tab lists the homework and the contents tab the lessons'
    # contents: neither repeats the other's table.
    def test_les_onglets_mobiles_du_cahier_de_textes_ont_chacun_leur_partie(self):
        self.Connecter(self.http, "mobile.eleve")
        for onglet, present, absent in [(88, "#id_travail_a_faire", "#id_contenus_cours"),
                                        (89, "#id_contenus_cours", "#id_travail_a_faire")]:
            with self.subTest(onglet=onglet):
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertTrue(self.Lignes(present + " tbody tr"), self.Diagnostic())
                self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, absent), [], self.Diagnostic())
        self.assertEqual(self.Lignes("#id_contenus_cours tbody tr")[0][1], "MATHEMATIQUES")


    # The school-life staff's day: the timetables and the call sheets of the classes she follows,
    # which are not hers, shown for the class or the teacher the page lets her choose.

    def test_emploi_du_temps_d_une_classe_suivie_par_la_vie_scolaire(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(60)
        self.assertEqual(self.ErreursScripts(), [])
        cellules = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")
        self.assertEqual(len(cellules), 1, self.Diagnostic())
        self.assertEqual([c.text for c in cellules[0].find_elements(By.CSS_SELECTOR, ".ContenuCours")],
                         ["MATHEMATIQUES", "DUPONT J."], self.Diagnostic())
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_ressource_onglet")).first_selected_option.text, "4A")
        self.Capture("viescolaire-emploi-du-temps-classe.png")

    def test_cahier_de_textes_d_une_classe_suivie_par_la_vie_scolaire(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(62)
        self.assertEqual(self.ErreursScripts(), [])
        travaux = self.Lignes("#id_travail_a_faire tbody tr")
        self.assertIn(["MATHEMATIQUES", "Exercices 1 à 3 page 12"], [t[1:3] for t in travaux], self.Diagnostic())
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_ressource_onglet")).first_selected_option.text, "4A")
        self.Capture("viescolaire-cahier-de-textes-classe.png")

    # The staff's call sheet, open on the first lesson of the teacher's week: the date and time
    # of that lesson as the lists write them.
    def FeuilleAppelDeLaVieScolaire(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_ressource_onglet")).first_selected_option.text,
                         "DUPONT J.")
        titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
        self.assertIn("MATHEMATIQUES - 4A", titre, self.Diagnostic())
        return re.search(r"\d\d/\d\d/\d{4} \d\dh\d\d", titre).group(0).replace("h", ":")

    def test_appel_d_un_cours_de_la_classe_par_la_vie_scolaire(self):
        date = self.FeuilleAppelDeLaVieScolaire()
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            self.assertTrue(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
            # A new session reads the sheet from the loaded base, and the day's list has it.
            self.Connecter(self.http, "viescolaire")
            self.Onglet(29)
            self.assertTrue(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
            absences = [l for l in self.AbsencesEtRetards(date[:10]) if l[2] == "Absence"]
            self.assertIn(["PETIT Léa", "4A", date], [l[:2] + [l[3]] for l in absences],
                          self.Diagnostic())
            self.Capture("viescolaire-appel.png")
        finally:
            self.Connecter(self.http, "viescolaire")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        self.assertEqual([e for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)], [])

    # The pupil's box of the infirmary column of the call sheet.
    def CaseInfirmerie(self, eleve):
        cases = self.LigneAppel(eleve).find_elements(By.CSS_SELECTOR, "input.CaseInfirmerie")
        self.assertEqual(len(cases), 1, self.Diagnostic())
        return cases[0]

    # Ticks or unticks the pupil gone to the infirmary, sends the sheet and waits for it read again.
    def EnregistrerInfirmerie(self, eleve, infirmerie):
        case = self.CaseInfirmerie(eleve)
        if case.is_selected() != infirmerie:
            case.click()
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieAbsences")
        self.navigateur.find_element(By.ID, "id_enregistrer_appel").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieAbsences")
                 > lectures, "la feuille n'est pas relue")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())

    # The teacher, whose rights let him enter infirmary visits, sends Léa to the infirmary from
    # his call sheet: her box of the "Infirmerie" column stays ticked in a new session and on the
    # school-life officer's sheet of the same lesson, where she is not marked absent; unticked
    # and sent, the visit goes. Ticking her absent unticks her box.
    def test_le_professeur_envoie_une_eleve_a_l_infirmerie_depuis_l_appel(self):
        self.Connecter(self.http, "professeur")
        self.assertTrue(self.Espace("GEspace.AvecSaisieInfirmerie()"))
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel thead th")]
        self.assertIn("Infirmerie", entetes, self.Diagnostic())
        self.assertFalse(self.CaseInfirmerie("PETIT Léa").is_selected(), self.Diagnostic())
        # A pupil is not absent from the lesson and gone to the infirmary at once.
        self.CaseInfirmerie("PETIT Léa").click()
        self.CaseAbsent("PETIT Léa").click()
        self.assertFalse(self.CaseInfirmerie("PETIT Léa").is_selected())
        self.CaseInfirmerie("PETIT Léa").click()
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected())
        self.CaseInfirmerie("PETIT Léa").click()
        try:
            self.EnregistrerInfirmerie("PETIT Léa", True)
            self.assertTrue(self.CaseInfirmerie("PETIT Léa").is_selected(), self.Diagnostic())
            self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected())
            self.Capture("professeur-appel-infirmerie.png")
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.assertTrue(self.CaseInfirmerie("PETIT Léa").is_selected(), self.Diagnostic())
            self.FeuilleAppelDeLaVieScolaire()
            self.assertTrue(self.CaseInfirmerie("PETIT Léa").is_selected(), self.Diagnostic())
            self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected())
            self.Capture("viescolaire-appel-infirmerie.png")
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerInfirmerie("PETIT Léa", False)
        self.assertFalse(self.CaseInfirmerie("PETIT Léa").is_selected(), self.Diagnostic())
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.assertFalse(self.CaseInfirmerie("PETIT Léa").is_selected(), self.Diagnostic())

    # The follow-up of the absence she entered, on its day, names its members in words: the
    # event, whether it is settled and its reason, not the members of the reply.
    def test_le_suivi_d_une_absence_se_lit_en_mots(self):
        date = self.FeuilleAppelDeLaVieScolaire()
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            self.Onglet(74)
            jour = datetime.datetime.strptime(date[:10], "%d/%m/%Y").strftime("%Y-%m-%d")
            lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSuivisAbsenceRetard")
            self.navigateur.execute_script(
                "var c = document.getElementById('id_jour_suivis'); c.value = arguments[0];"
                "c.dispatchEvent(new Event('change'));", jour)
            Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSuivisAbsenceRetard")
                     > lectures, "le jour choisi n'est pas lu")
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            champs = {l.find_element(By.TAG_NAME, "th").text: l.find_element(By.TAG_NAME, "td").text for l in
                      self.navigateur.find_elements(By.CSS_SELECTOR, "#id_vue_xml tr.LigneDonnees")}
            self.assertEqual(sorted(champs), ["Date", "Motif", "Réglé", "Événement"], self.Diagnostic())
            self.assertEqual(champs["Date"], date)
            self.assertIn("de 08:00 à 09:00", champs["Événement"])
            self.assertEqual(champs["Réglé"], "non")
            self.Capture("viescolaire-suivi-absence.png")
        finally:
            self.FeuilleAppelDeLaVieScolaire()
            self.EnregistrerAppel("PETIT Léa", False)

    # The teacher's day: the homework he sets, read again under his entry form, names its members
    # in words. It stays in the base: the case's name sorts after the cases that count the pupil's
    # homework.
    def test_le_travail_a_faire_relu_sous_la_saisie_du_cahier_de_textes_se_lit_en_mots(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(28)
        pour_le = re.search(r"Travail à faire pour le (\d\d/\d\d/\d{4})", self.navigateur.find_element(By.ID, "id_page").text)
        self.assertTrue(pour_le, self.Diagnostic())
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
        self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Relire la leçon sur les fractions")
        self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
                 > lectures, "la page n'est pas relue")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        livre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .Section .TableDonnees")
        entetes = [c.text for c in livre.find_elements(By.CSS_SELECTOR, "thead th")]
        cellules = [l.find_elements(By.TAG_NAME, "td")[entetes.index("Travail à faire")].text
                    for l in livre.find_elements(By.CSS_SELECTOR, "tbody tr")]
        # A cell lists the lesson's homework, each as its members, its text first.
        travaux = [t if t.startswith("Descriptif : ") else "Descriptif : " + t
                   for c in cellules for t in c.split(", Descriptif : ") if "Relire la leçon sur les fractions" in t]
        self.assertEqual(len(travaux), 1, cellules)
        champs = dict(partie.split(" : ", 1) for partie in travaux[0].split(" ; "))
        self.assertEqual(champs["Descriptif"], "Relire la leçon sur les fractions")
        self.assertEqual(sorted(champs), ["Descriptif", "Donné le", "Matière", "Pour le", "Pour tous les élèves"], travaux)
        self.assertEqual(champs["Pour le"], pour_le.group(1))
        self.assertEqual(champs["Pour tous les élèves"], "oui")

    # The teacher and the school-life staff call the roll of the same lesson, each on the sheet
    # read before the other's entry: the staff's sheet, sent without a change to the pupil's line,
    # leaves the teacher's absence as it is.
    def test_un_appel_envoye_sans_changement_garde_l_absence_saisie_entre_temps(self):
        principal = self.navigateur
        autre, service = self.NouveauNavigateur("profil-vie-scolaire")
        try:
            self.navigateur = autre
            self.FeuilleAppelDeLaVieScolaire()
            self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
            self.navigateur = principal
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", True)
            try:
                self.navigateur = autre
                lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieAbsences")
                self.navigateur.find_element(By.ID, "id_enregistrer_appel").click()
                Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieAbsences")
                         > lectures, "la feuille n'est pas relue")
                self.AttendrePage()
                self.assertTrue(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
                self.assertEqual([e for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)], [])
            finally:
                self.navigateur = principal
                self.Connecter(self.http, "professeur")
                self.Onglet(29)
                self.EnregistrerAppel("PETIT Léa", False)
            self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        finally:
            self.navigateur = principal
            autre.quit()
            service.stop()

    # The home page of a teacher on the Monday of the week before 4A's outing, which cancels its
    # Monday lesson: the absences of his classes name the class, the week and how long.
    def test_les_absences_des_classes_a_l_accueil_du_professeur_se_lisent_en_mots(self):
        self.Connecter(self.http, "professeur")
        lundi = self.navigateur.execute_script("return GTexteDate(GValeurVariable(GEspace.general.PremierLundi));")[:10]
        veille = datetime.datetime.strptime(lundi, "%d/%m/%Y") + datetime.timedelta(weeks=26)
        texte = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            GEspace.dialogue.Appeler("PageAccueil", {_Signature_: {membre: GElementSignature(GEspace.membre), onglet: 7},
                                                     donnees: {Date: {_T: GTypeDateTime, V: arguments[0]}}})
              .then(function (aReponse) {
                GEspace.liste.AfficherAccueil("Accueil", aReponse, GEspace.OuvrirOnglet.bind(GEspace));
                fin(document.getElementById("id_accueil_absences").innerText);
              }, function (aErreur) { fin("erreur : " + (aErreur.titre || aErreur)); });
        """, veille.strftime("%d/%m/%Y 08:00:00"))
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIn("4A", texte, self.Diagnostic())
        self.assertIn("Durée : 1h00", texte)
        self.assertIn("Semaine : 28", texte)
        self.assertEqual(self.Illisibles(texte, ["duree", "semaine", "absences", "absencesDeClasses"]), [])

    # The staff search a teacher's free places, the first one they are given by default: his
    # Monday lesson keeps him busy, the next place is free.
    def test_creneaux_libres_d_un_professeur_pour_la_vie_scolaire(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(93)
        self.assertEqual(self.ErreursScripts(), [])
        lignes = self.Lignes("#id_creneaux_libres .CreneauLibre")
        self.assertEqual(len(lignes), 50, self.Diagnostic())
        self.assertEqual(lignes[0], ["Lundi 08:00", "Occupé : DUPONT Jean", ""], self.Diagnostic())
        self.assertEqual(lignes[1], ["Lundi 09:00", "Libre", ""])
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_professeur_creneaux_libres"))
                         .first_selected_option.text, "DUPONT Jean")
        self.Capture("viescolaire-creneaux-libres.png")

    # The class results table writes its averages as the report card does, with a decimal comma.
    def test_le_tableau_des_moyennes_de_la_classe_ecrit_les_moyennes_avec_une_virgule(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(64)
        self.assertEqual(self.ErreursScripts(), [])
        lignes = self.Lignes("#id_resultats_classe tbody tr")
        lea = [l for l in lignes if l[0] == "PETIT Léa"]
        self.assertEqual(len(lea), 1, self.Diagnostic())
        self.assertRegex(lea[0][1], r"^\d+,\d\d$", lignes)
        pied = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_resultats_classe tfoot th")]
        self.assertEqual([c for c in pied + [c for l in lignes for c in l] if re.search(r"\d\.\d", c)], [], (pied, lignes))

    # The teachers' entries: each through its page's form, its saved state read back.

    def NiveauEvaluationDeLea(self):
        choix = self.navigateur.find_elements(
            By.CSS_SELECTOR, ".SaisieEvaluation select[aria-label='PETIT Léa : Calculer mentalement']")
        self.assertEqual(len(choix), 1, self.Diagnostic())
        return Select(choix[0])

    def EnregistrerNiveauEvaluationDeLea(self, aLibelle):
        avant = self.PrisesDuServeurDeDonnees("EVALUATIONS")
        self.NiveauEvaluationDeLea().select_by_visible_text(aLibelle)
        self.navigateur.find_element(By.CSS_SELECTOR, ".SaisieEvaluation .EnregistrerEvaluation").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())
        # The data server took the one result changed.
        self.assertEqual(self.PrisesDuServeurDeDonnees("EVALUATIONS"), avant + 1)
        # The page read again shows the level the data server took.
        self.assertEqual(self.NiveauEvaluationDeLea().first_selected_option.text, aLibelle)

    # The teacher gives Léa another level on his evaluation's competence: the page read again, and
    # again once the browser opens the space anew, shows the level saved; then her level is
    # given back, through the same form.
    def test_le_professeur_donne_un_niveau_a_l_eleve_sur_son_evaluation(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(56)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.NiveauEvaluationDeLea().first_selected_option.text, "Acquis")
        options = [o.text for o in self.NiveauEvaluationDeLea().options]
        self.assertIn("En cours d'acquisition", options)
        self.EnregistrerNiveauEvaluationDeLea("En cours d'acquisition")
        self.Capture("professeur-saisie-evaluations.png")
        self.Connecter(self.http, "professeur")
        self.Onglet(56)
        self.assertEqual(self.NiveauEvaluationDeLea().first_selected_option.text, "En cours d'acquisition")
        self.EnregistrerNiveauEvaluationDeLea("Acquis")

    # The count of the journal's lines that say the data server took an entry of that word with
    # one row changed.
    def PrisesDuServeurDeDonnees(self, aMot):
        texte = self.journal_donnees.read_text(errors="replace") if self.journal_donnees.exists() else ""
        return texte.count("\n%s 1\n" % aMot)

    def ValidationDeLea(self):
        choix = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_competences select[aria-label='Calculer mentalement']")
        self.assertEqual(len(choix), 1, self.Diagnostic())
        return Select(choix[0])

    def EnregistrerValidationDeLea(self, aLibelle):
        avant = self.PrisesDuServeurDeDonnees("COMPETENCES")
        self.ValidationDeLea().select_by_visible_text(aLibelle)
        self.navigateur.find_element(By.ID, "id_enregistrer_competences").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())
        self.assertEqual(self.PrisesDuServeurDeDonnees("COMPETENCES"), avant + 1)
        self.assertEqual(self.ValidationDeLea().first_selected_option.text, aLibelle)

    # The teacher validates Léa's competence of his pillar: the page read again, and again once
    # the browser opens the space anew, shows the level validated; removing it leaves her none.
    def test_le_professeur_valide_une_competence_de_l_eleve(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(45)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.ValidationDeLea().first_selected_option.text, "Aucune évaluation")
        self.EnregistrerValidationDeLea("Acquis")
        self.Capture("professeur-validation-competences.png")
        self.Connecter(self.http, "professeur")
        self.Onglet(45)
        self.assertEqual(self.ValidationDeLea().first_selected_option.text, "Acquis")
        self.EnregistrerValidationDeLea("Aucune évaluation")

    def AppreciationGlobaleDeLea(self):
        champs = self.navigateur.find_elements(
            By.CSS_SELECTOR, "#id_saisie_appreciations_bulletin textarea[aria-label='Appréciation globale']")
        self.assertEqual(len(champs), 1, self.Diagnostic())
        return champs[0]

    def EnregistrerAppreciationGlobaleDeLea(self, aTexte):
        avant = self.PrisesDuServeurDeDonnees("BULLETIN")
        champ = self.AppreciationGlobaleDeLea()
        champ.clear()
        if aTexte:
            champ.send_keys(aTexte)
        self.navigateur.find_element(By.ID, "id_enregistrer_appreciations_bulletin").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())
        self.assertEqual(self.PrisesDuServeurDeDonnees("BULLETIN"), avant + 1)
        self.assertEqual(self.AppreciationGlobaleDeLea().get_property("value"), aTexte)

    # Léa's principal teacher writes her report card's overall appraisal: the card read again,
    # and again once the browser opens the space anew, holds it; emptied, the card has none.
    def test_le_professeur_principal_ecrit_l_appreciation_globale_du_bulletin(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(13)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.AppreciationGlobaleDeLea().get_property("value"), "")
        self.EnregistrerAppreciationGlobaleDeLea("Élève sérieuse et appliquée")
        self.assertIn("Élève sérieuse et appliquée", self.navigateur.find_element(By.ID, "id_appreciations_bulletin").text)
        self.Capture("professeur-appreciations-bulletin.png")
        self.Connecter(self.http, "professeur")
        self.Onglet(13)
        self.assertEqual(self.AppreciationGlobaleDeLea().get_property("value"), "Élève sérieuse et appliquée")
        self.EnregistrerAppreciationGlobaleDeLea("")

    def AppreciationClasseEnMathematiques(self):
        champs = self.navigateur.find_elements(
            By.CSS_SELECTOR, "#id_saisie_appreciations_classe textarea[aria-label='MATHEMATIQUES']")
        self.assertEqual(len(champs), 1, self.Diagnostic())
        return champs[0]

    def EnregistrerAppreciationClasseEnMathematiques(self, aTexte):
        avant = self.PrisesDuServeurDeDonnees("CONSEIL DE CLASSE")
        champ = self.AppreciationClasseEnMathematiques()
        champ.clear()
        if aTexte:
            champ.send_keys(aTexte)
        boutons = [b for b in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_appreciations_classe button")
                   if b.text == "Enregistrer l'appréciation de la classe en MATHEMATIQUES"]
        self.assertEqual(len(boutons), 1, self.Diagnostic())
        boutons[0].click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())
        self.assertEqual(self.PrisesDuServeurDeDonnees("CONSEIL DE CLASSE"), avant + 1)
        self.assertEqual(self.AppreciationClasseEnMathematiques().get_property("value"), aTexte)

    # The mathematics teacher writes his service's appraisal of the class on the council page:
    # the page read again, and again once the browser opens the space anew, holds it; emptied,
    # the class has none.
    def test_le_professeur_ecrit_l_appreciation_de_la_classe_au_conseil(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(41)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.AppreciationClasseEnMathematiques().get_property("value"), "")
        self.EnregistrerAppreciationClasseEnMathematiques("Classe dynamique")
        self.Capture("professeur-conseil-de-classe.png")
        self.Connecter(self.http, "professeur")
        self.Onglet(41)
        self.assertEqual(self.AppreciationClasseEnMathematiques().get_property("value"), "Classe dynamique")
        self.EnregistrerAppreciationClasseEnMathematiques("")


    # The pages and controls that ask the server's requests no other page asks.

    # The teacher asks what his pupils answered to his quiz: "Fractions" has no question, so the
    # server refuses and the page says why, in the server's words, under the quiz's title.
    def test_resultats_d_un_exercice_du_professeur(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Lignes("#id_qcm .QCM")[0][0], "Fractions", self.Diagnostic())
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_qcm .ResultatsQCM").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        zone = self.navigateur.find_element(By.ID, "id_resultat_export_qcm")
        self.assertEqual(zone.text.splitlines(), ["Résultats de Fractions", "Il n'y a aucun résultat à afficher"],
                         self.Diagnostic())
        appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "ResultatsQCM"]
        self.assertEqual(appels, [("ResultatsQCM", 85)])
        self.Capture("professeur-resultats-qcm.png")

    # Asked once the session has ended, the results say why in the server's words.
    def test_resultats_d_un_exercice_apres_la_fin_de_la_session_disent_pourquoi(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            GEspace.dialogue.Appeler("SaisieDeconnexion", {_Signature_: {membre: GElementSignature(GEspace.membre),
              onglet: GEspace.ongletCourant}, donnees: {}}).then(function () { fin(); }, function () { fin(); });""")
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_qcm .ResultatsQCM").click()
        message = Attendre(lambda: self.navigateur.find_element(By.ID, "id_resultat_export_qcm").text.strip(),
                           "la demande des résultats ne répond pas")
        self.assertIn("expiré", message)
        self.assertNotIn("object", message)
        self.assertNotIn("Résultats de", message)


    # Under her school life, Léa and her father read her year's hours per subject: the lesson
    # she missed at the roll call counts an hour of absence in maths, and no more once untaxed.
    def test_recapitulatif_des_heures_manquees_de_l_eleve(self):
        def Maths():
            lignes = [l for l in self.Lignes("#id_heures_par_matiere .HeuresMatiere") if l[0] == "MATHEMATIQUES"]
            self.assertEqual(len(lignes), 1, self.Diagnostic())
            return lignes[0]

        self.Connecter(self.http, "eleve")
        self.Onglet(19)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_heures_par_matiere th")]
        self.assertEqual(entetes, ["Matière", "Heures suivies", "Absences", "Exclusions de cours",
                                   "Exclusions de l'établissement", "Total des heures manquées"], self.Diagnostic())
        # The headings are the server's own texts, which it writes for this page's script.
        self.assertEqual(self.Espace("GTraductions.get('RecapAbsenceEleve.TotalManquees')"), "Total des heures manquées")
        avant = Maths()
        self.assertEqual(avant[2:], ["0h00", "0h00", "0h00", "0h00"], avant)
        self.assertRegex(avant[1], r"^\d+h\d\d$")
        nombre = self.navigateur.find_element(By.ID, "id_nombre_matieres").text
        self.assertEqual(nombre, "%d matières(s)" % len(self.Lignes("#id_heures_par_matiere .HeuresMatiere")))
        appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal")
                  if a["nom"] == "RecapitulatifAbsenceEleve"]
        self.assertEqual(appels, [("RecapitulatifAbsenceEleve", 19)])
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            for page in ("eleve", "parent"):
                with self.subTest(page=page):
                    self.Connecter(self.http, page)
                    self.Onglet(19)
                    self.assertEqual(self.ErreursScripts(), [])
                    apres = Maths()
                    self.assertEqual(apres[2:], ["1h00", "0h00", "0h00", "1h00"], self.Diagnostic())
                    heures = lambda t: int(t.split("h")[0]) * 60 + int(t.split("h")[1])
                    self.assertEqual(heures(apres[1]), heures(avant[1]) - 60, (avant, apres))
                    self.Capture("%s-recapitulatif-absences.png" % page)
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)
        self.Connecter(self.http, "eleve")
        self.Onglet(19)
        self.assertEqual(Maths(), avant)


    # On the call sheet, the teacher unfolds the mark of Léa's absence: its detail, under the
    # lesson's subject in the server's words, gives the lesson's date and what it missed.
    def test_detail_d_une_absence_sur_la_feuille_d_appel(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            boutons = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel .DetailAbsences")
            self.assertEqual([b.get_attribute("aria-label") for b in boutons], ["Absence : PETIT Léa"], self.Diagnostic())
            boutons[0].click()
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            detail = self.navigateur.find_element(By.ID, "id_detail_absences")
            self.assertEqual(detail.find_element(By.TAG_NAME, "h3").text, "Absence - PETIT Léa")
            groupes = [g.text for g in detail.find_elements(By.CSS_SELECTOR, ".GroupeDetailAbsences")]
            self.assertEqual(groupes, ["MATHEMATIQUES (1 cours manqué - 1h00)"], self.Diagnostic())
            lignes = self.Lignes("#id_detail_absences .EvenementDetailAbsences")
            self.assertEqual(len(lignes), 1, lignes)
            # The lesson's own start, the day it was called.
            jour = re.search(r"\d\d/\d\d/\d{4}", self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text)
            self.assertEqual(lignes[0][0], jour.group(0) + " 08:00", lignes)
            appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "DetailAbsences"]
            self.assertEqual(appels, [29])
            self.Capture("professeur-detail-absences.png")
            # Unticked and sent, the sheet has no mark left to unfold.
            self.EnregistrerAppel("PETIT Léa", False)
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel .DetailAbsences"), [])
        finally:
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)


    # From the call sheet, the teacher opens Léa's sheet: her identity and schooling in words.
    def test_fiche_d_un_eleve_depuis_la_feuille_d_appel(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_feuille_appel .FicheEleve").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        zone = self.navigateur.find_element(By.ID, "id_detail_absences")
        self.assertEqual(zone.find_element(By.TAG_NAME, "h3").text, "Fiche de PETIT Léa", self.Diagnostic())
        identite = dict(self.Lignes("#id_fiche_eleve_identite tbody tr"))
        self.assertEqual((identite.get("Nom"), identite.get("Prénom"), identite.get("Majeur")), ("PETIT", "Léa", "non"),
                         identite)
        self.assertEqual(dict(self.Lignes("#id_fiche_eleve_scolarite tbody tr")).get("Classe"), "4A")
        # Her father, with his address for the school's e-mails.
        contacts = [dict(self.Lignes("#%s tbody tr" % t.get_attribute("id")))
                    for t in zone.find_elements(By.CSS_SELECTOR, "table[id^='id_fiche_eleve_AutresContacts_'],"
                                                                 "table[id^='id_fiche_eleve_Responsables_']")]
        self.assertIn(("PETIT Paul", "paul.petit@famille.demo"), [(c.get("Nom"), c.get("Adresse e-mail")) for c in contacts],
                      contacts)
        # Only words: none of the reply's own names shows.
        self.assertEqual([m for m in re.findall(r"\w+", zone.text)
                          if m in ("nom", "prenom", "ine", "estMajeur", "existePhoto", "classe", "Identite", "Scolarite",
                                   "AutresContacts", "Responsables", "email", "true", "false")], [], zone.text)
        appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "FicheEleve"]
        self.assertEqual(appels, [29])
        self.Capture("professeur-fiche-eleve.png")


    # A lesson of the timetable opens its sheet: Léa reads its day, times, teacher and class;
    # her teacher also reads who follows it.
    def test_fiche_d_un_cours_de_l_emploi_du_temps(self):
        for page, eleves in (("eleve", None), ("professeur", [["PETIT Léa"]])):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(16)
                self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .FicheCours").click()
                self.AttendrePage()
                self.assertEqual(self.ErreursScripts(), [])
                zone = self.navigateur.find_element(By.ID, "id_fiche_cours")
                self.assertEqual(zone.find_element(By.TAG_NAME, "h3").text, "Fiche du cours - MATHEMATIQUES", self.Diagnostic())
                champs = dict(self.Lignes("#id_fiche_cours_0 tbody tr"))
                self.assertRegex(champs.get("Date", ""), r"^\d\d/\d\d/\d{4}$", champs)
                self.assertEqual({c: champs.get(c) for c in ("Horaire", "Professeurs", "Classes", "Cahier de textes")},
                                 {"Horaire": "08:00 - 09:00", "Professeurs": "DUPONT J.", "Classes": "4A",
                                  "Cahier de textes": "non renseigné"}, champs)
                self.assertEqual(self.Lignes("#id_fiche_cours_eleves tbody tr") or None, eleves)
                appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "FicheCours"]
                self.assertEqual(appels, [16])
                self.Capture("%s-fiche-cours.png" % page)


    # Before giving homework, the teacher reads what the lesson's class already has to do for the
    # day it would be due, as the page names that day.
    def test_charge_de_travail_de_la_classe_avant_de_donner_du_travail(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(28)
        self.assertEqual(self.ErreursScripts(), [])
        pour_le = {l.find_element(By.TAG_NAME, "th").text: l.find_element(By.TAG_NAME, "td").text
                   for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_cdt tbody tr")}
        titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_charge_de_travail h3").text
        self.assertEqual(titre, "Travail déjà donné pour le " + pour_le["Travail à faire pour le"][:10], self.Diagnostic())
        lignes = self.Lignes("#id_table_charge_de_travail .ChargeDeTravail")
        self.assertEqual([l[0] for l in lignes], ["4A"], self.Diagnostic())
        self.assertTrue(lignes[0][1], lignes)
        self.assertNotIn("<", lignes[0][1])
        appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "ChargeDeTravail"]
        self.assertEqual(appels, [28])
        # The homework due for the lesson itself comes first: none is due on its day.
        travail = self.navigateur.find_element(By.ID, "id_travail_du_cours").text
        self.assertEqual(travail.splitlines(), ["Travail à faire pour ce cours", "Aucun travail à faire pour ce cours."],
                         self.Diagnostic())
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] in ("TAFCours", "ChargeDeTravail")]
        self.assertEqual(appels, ["TAFCours", "ChargeDeTravail"])
        self.Capture("professeur-charge-de-travail.png")


    # Under the timetable, the weeks in which its resource has lessons: Léa's and her class's; her
    # teacher, replaced in week 30, has none that week.
    def test_semaines_de_cours_sous_l_emploi_du_temps(self):
        cas = [("eleve", 16, "Semaines de cours : 2 à 27, 29 à 44"),
               ("professeur", 16, "Semaines de cours : 2 à 27, 29, 31 à 44"),
               ("viescolaire", 60, "Semaines de cours : 2 à 27, 29 à 44")]
        for page, onglet, attendu in cas:
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.navigateur.find_element(By.ID, "id_semaines_presence").text, attendu,
                                 self.Diagnostic())
                appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal")
                          if a["nom"] == "PageEmploiDuTemps_DomainePresence"]
                self.assertEqual(appels, [onglet])

    # The families' own entries.

    # The parent's line of an absence on his child's school-life tab: its choice of reasons.
    def ChoixMotifParent(self):
        return Select(self.navigateur.find_element(By.ID, "id_motif_parent_0"))

    # Chooses the reason (the option's value replaced by AValeur when given), sends it and waits
    # for the tab read again; the texts of the page's messages.
    def DonnerMotifParent(self, motif, valeur=None):
        self.ChoixMotifParent().select_by_visible_text(motif)
        if valeur is not None:
            self.Espace("(function (c) { c.options[c.selectedIndex].value = %s; })"
                        "(document.getElementById('id_motif_parent_0'))" % json.dumps(valeur))
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PagePresence")
        self.navigateur.find_element(By.ID, "id_enregistrer_motif_parent_0").click()
        Attendre(lambda: "SaisieVieScolaire" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "la raison n'est pas envoyée")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return lectures, self.Message()

    # The father gives the reason of the absence the teacher entered at the roll call: the school
    # takes it, and the tab read again, then in a new session, shows it chosen and waiting for
    # the school-life staff; his daughter's own tab offers no such choice.
    def test_le_parent_donne_la_raison_d_une_absence(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            self.Connecter(self.http, "parent")
            self.Onglet(19)
            self.assertEqual(self.ChoixMotifParent().first_selected_option.text, "Choisir une raison", self.Diagnostic())
            self.assertIn("Rendez-vous médical", [o.text for o in self.ChoixMotifParent().options])
            self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_absence_motif_parent_0 .EtatMotifParent").text, "")
            lectures, message = self.DonnerMotifParent("Rendez-vous médical")
            self.assertNotIn("Erreur", message, self.Diagnostic())
            appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
            self.assertEqual(appels.count("PagePresence"), lectures + 1, self.Diagnostic())
            with open(self.journal_donnees, encoding="utf-8") as journal:
                self.assertIn("VIE SCOLAIRE 1", journal.read().splitlines())
            for lecture in ("relue", "nouvelle session"):
                with self.subTest(lecture=lecture):
                    if lecture == "nouvelle session":
                        self.Connecter(self.http, "parent")
                        self.Onglet(19)
                    self.assertEqual(self.ChoixMotifParent().first_selected_option.text, "Rendez-vous médical",
                                     self.Diagnostic())
                    self.assertEqual(self.navigateur.find_element(
                        By.CSS_SELECTOR, "#id_absence_motif_parent_0 .EtatMotifParent").text,
                        "En attente d'acceptation par la vie scolaire")
            self.Capture("parent-raison-absence.png")
            self.Connecter(self.http, "eleve")
            self.Onglet(19)
            self.assertEqual(len(self.Lignes("#id_vie_scolaire .EvenementVieScolaire")), 1, self.Diagnostic())
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, ".MotifParent"), [])
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)

    # A reason the school does not have is refused: the page says so under its title and the
    # absence stays without the parents' reason.
    def test_une_raison_inconnue_du_parent_est_refusee(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            self.Connecter(self.http, "parent")
            self.Onglet(19)
            _, message = self.DonnerMotifParent("Rendez-vous médical", "inconnu")
            self.assertIn("Erreur", message, self.Diagnostic())
            self.assertIn("La saisie n'a pas été enregistrée.", message)
            self.Connecter(self.http, "parent")
            self.Onglet(19)
            self.assertEqual(self.ChoixMotifParent().first_selected_option.text, "Choisir une raison", self.Diagnostic())
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)


    # Agenda events entered by the school-life staff member.
    def EvenementsAgenda(self):
        return [[c.text for c in l.find_elements(By.TAG_NAME, "td")] for l in
                self.navigateur.find_elements(By.CSS_SELECTOR, "#id_agenda .Evenement")]

    # Fills the agenda's new event on the outing's day (a day of the school year) and saves it;
    # the messages the page shows afterwards.
    def SaisirEvenement(self, titre, debut, fin, commentaire):
        jour = re.match(r"(\d\d)/(\d\d)/(\d{4})", self.EvenementsAgenda()[0][0])
        self.assertIsNotNone(jour, self.Diagnostic())
        date = "%s-%s-%s" % (jour.group(3), jour.group(2), jour.group(1))
        valeurs = {"id_date_debut_evenement": date, "id_heure_debut_evenement": debut,
                   "id_date_fin_evenement": date, "id_heure_fin_evenement": fin}
        for identifiant, valeur in valeurs.items():
            self.navigateur.execute_script("document.getElementById(arguments[0]).value = arguments[1];",
                                           identifiant, valeur)
        self.navigateur.find_element(By.ID, "id_titre_evenement").send_keys(titre)
        self.navigateur.find_element(By.ID, "id_commentaire_evenement").send_keys(commentaire)
        saisies = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieAgenda")
        self.navigateur.find_element(By.ID, "id_enregistrer_evenement").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieAgenda") > saisies,
                 "l'événement n'est pas envoyé")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # The school-life officer puts the delegates' meeting in the agenda: the tab read again, then
    # in a new session, lists it with its hours and comment; an end before the start is refused
    # under the title and nothing is added.
    def test_la_vie_scolaire_saisit_un_evenement_de_l_agenda(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(9)
        self.assertEqual(len(self.navigateur.find_elements(By.ID, "id_saisie_agenda")), 1, self.Diagnostic())
        avant = self.EvenementsAgenda()
        message = self.SaisirEvenement("Conseil de vie collégienne", "15:00", "14:00", "Salle 12")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        with open(self.journal_donnees, encoding="utf-8") as journal:
            self.assertIn("AGENDA REFUSE", journal.read().splitlines())
        self.Onglet(9)
        self.assertEqual(self.EvenementsAgenda(), avant, self.Diagnostic())

        message = self.SaisirEvenement("Réunion des délégués", "17:00", "18:30", "Salle polyvalente")
        self.assertNotIn("Erreur", message, self.Diagnostic())
        with open(self.journal_donnees, encoding="utf-8") as journal:
            self.assertIn("AGENDA 1", journal.read().splitlines())
        for lecture in ("relue", "nouvelle session"):
            with self.subTest(lecture=lecture):
                if lecture == "nouvelle session":
                    self.Connecter(self.http, "viescolaire")
                    self.Onglet(9)
                reunions = [e for e in self.EvenementsAgenda() if e[2] == "Réunion des délégués"]
                self.assertEqual(len(reunions), 1, self.Diagnostic())
                self.assertRegex(reunions[0][0], r"^\d\d/\d\d/\d{4} 17:00")
                self.assertRegex(reunions[0][1], r"^\d\d/\d\d/\d{4} 18:30")
                self.assertEqual(reunions[0][3], "Salle polyvalente")
        self.Capture("vie-scolaire-agenda.png")
        # Not published: the pupils' agenda still holds their outing alone.
        self.Connecter(self.http, "eleve")
        self.Onglet(9)
        self.assertEqual([e[2] for e in self.EvenementsAgenda()], ["Sortie au musée"], self.Diagnostic())

    # The staff's list of absences and lateness (tab 73) from ADebut to AFin ("JJ/MM/AAAA"; AFin
    # is ADebut when not given), as the officer chooses its days: its lines once read.
    def AbsencesEtRetards(self, debut, fin=None):
        self.Onglet(73)
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageAbsencesEtRetards")
        iso = lambda jour: datetime.datetime.strptime(jour, "%d/%m/%Y").strftime("%Y-%m-%d")
        self.navigateur.execute_script(
            "var d = document.getElementById('id_debut_absences_et_retards');"
            "var f = document.getElementById('id_fin_absences_et_retards');"
            "d.value = arguments[0]; f.value = arguments[1]; f.dispatchEvent(new Event('change'));",
            iso(debut), iso(fin or debut))
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageAbsencesEtRetards")
                 > lectures, "les jours choisis ne sont pas lus")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Lignes("#id_absences_et_retards tbody tr")

    # The same list over the school year, from its first day to its last.
    def AbsencesEtRetardsDeLAnnee(self):
        jour = lambda nom: self.Espace("GValeurVariable(GEspace.general.%s)" % nom)[:10]
        return self.AbsencesEtRetards(jour("PremiereDate"), jour("DerniereDate"))

    # The officer's list of absences and lateness opens on the day's: today's, which its title
    # and its days say, without Léa's lateness of the sixth Monday unless that is today; the day
    # she chooses lists that day's alone, a span of days each of them.
    def test_la_liste_des_absences_et_retards_est_celle_du_jour(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(73)
        self.assertEqual(self.ErreursScripts(), [])
        aujourdhui = horloge_essai.Aujourdhui()
        titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
        self.assertTrue(titre.endswith(" - " + aujourdhui.strftime("%d/%m/%Y")), titre)
        for champ in ("id_debut_absences_et_retards", "id_fin_absences_et_retards"):
            self.assertEqual(self.navigateur.find_element(By.ID, champ).get_attribute("value"),
                             aujourdhui.isoformat())
        premiere = datetime.datetime.strptime(self.Espace("GValeurVariable(GEspace.general.PremiereDate)")[:10],
                                              "%d/%m/%Y").date()
        lundi = premiere + datetime.timedelta(days=35)
        lundi += datetime.timedelta(days=(7 - lundi.weekday()) % 7)
        retard = ["PETIT Léa", "4A", "Retard"]
        lignes = [l[:3] for l in self.Lignes("#id_absences_et_retards tbody tr")]
        if aujourdhui != lundi:
            self.assertNotIn(retard, lignes, self.Diagnostic())
            self.assertIn("Aucune absence ni aucun retard ce jour-là", self.Message())
        self.Capture("viescolaire-absences-et-retards-du-jour.png")
        jour = lundi.strftime("%d/%m/%Y")
        lignes = self.AbsencesEtRetards(jour)
        self.assertEqual([l[:3] for l in lignes if l[3].startswith(jour)], [retard], self.Diagnostic())
        self.assertEqual([l for l in lignes if not l[3].startswith(jour)], [])
        self.assertTrue(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text.endswith(" - " + jour))
        self.Capture("viescolaire-absences-et-retards-d-un-jour.png")
        lendemain = (lundi + datetime.timedelta(days=1)).strftime("%d/%m/%Y")
        self.assertNotIn(retard, [l[:3] for l in self.AbsencesEtRetards(lendemain)], self.Diagnostic())
        veille = (lundi - datetime.timedelta(days=1)).strftime("%d/%m/%Y")
        self.assertIn(retard, [l[:3] for l in self.AbsencesEtRetards(veille, lendemain)], self.Diagnostic())
        self.assertIn("du %s au %s" % (veille, lendemain),
                      self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text)

    # The school-life officer's follow-ups of absences and lateness.

    # Léa's lateness day, as the list of the year's absences and lateness gives it ("JJ/MM/AAAA").
    def JourDuRetardDeLea(self):
        self.Connecter(self.http, "viescolaire")
        retards = [l for l in self.AbsencesEtRetardsDeLAnnee() if l[:3] == ["PETIT Léa", "4A", "Retard"]]
        self.assertTrue(retards, self.Diagnostic())
        return retards[0][3][:10]

    # The follow-ups' tab on that day ("JJ/MM/AAAA"), once read.
    def SuivisDuJour(self, jour):
        self.Onglet(74)
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSuivisAbsenceRetard")
        self.navigateur.execute_script(
            "var c = document.getElementById('id_jour_suivis'); c.value = arguments[0];"
            "c.dispatchEvent(new Event('change'));",
            datetime.datetime.strptime(jour, "%d/%m/%Y").strftime("%Y-%m-%d"))
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSuivisAbsenceRetard")
                 > lectures, "le jour choisi n'est pas lu")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])

    # The lines of the day's follow-ups, each as its fields in words.
    def LignesDeSuivi(self):
        return [{c.find_element(By.TAG_NAME, "th").text: c.find_element(By.TAG_NAME, "td").text
                 for c in bloc.find_elements(By.CSS_SELECTOR, "tr.LigneDonnees")}
                for bloc in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_vue_xml table")]

    # Fills the form of a new follow-up with that comment (the medium's value replaced by AValeur
    # when given), sends it and waits for the page read again; the texts of the page's messages.
    def EnregistrerSuivi(self, commentaire, valeur=None):
        Select(self.navigateur.find_element(By.ID, "id_media_suivi")).select_by_visible_text("Téléphone")
        if valeur is not None:
            self.Espace("(function (c) { c.options[c.selectedIndex].value = %s; })"
                        "(document.getElementById('id_media_suivi'))" % json.dumps(valeur))
        self.navigateur.find_element(By.ID, "id_interlocuteur_suivi").send_keys("PETIT Marie")
        self.navigateur.find_element(By.ID, "id_commentaire_suivi").send_keys(commentaire)
        self.navigateur.find_element(By.ID, "id_enregistrer_suivi").click()
        Attendre(lambda: "SaisieSuivisAbsenceRetard" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "le suivi n'est pas envoyé")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # The officer calls Léa's mother about her lateness: the call is listed under it with its
    # medium, her name, whom she spoke to and what was said, also in a new session.
    def test_la_vie_scolaire_saisit_le_suivi_d_un_retard(self):
        jour = self.JourDuRetardDeLea()
        self.SuivisDuJour(jour)
        evenements = Select(self.navigateur.find_element(By.ID, "id_evenement_suivi")).options
        self.assertEqual(len(evenements), 1, self.Diagnostic())
        self.assertIn("de 10", evenements[0].text)
        message = self.EnregistrerSuivi("La mère apportera le mot demain")
        self.assertNotIn("Erreur", message, self.Diagnostic())
        attendu = {"Envoyé par": "Téléphone", "Envoyé par le personnel": "MARTIN Claire",
                   "Interlocuteur": "PETIT Marie", "Commentaire": "La mère apportera le mot demain"}
        for lecture in ("relue", "nouvelle session"):
            with self.subTest(lecture=lecture):
                if lecture == "nouvelle session":
                    self.Connecter(self.http, "viescolaire")
                    self.SuivisDuJour(jour)
                lignes = self.LignesDeSuivi()
                appel = [l for l in lignes if l.get("Commentaire") == attendu["Commentaire"]]
                self.assertEqual(len(appel), 1, self.Diagnostic())
                self.assertEqual({k: appel[0].get(k) for k in attendu}, attendu)
                self.assertRegex(appel[0].get("Date", ""), r"^\d\d/\d\d/\d{4}")
        self.Capture("viescolaire-saisie-suivi.png")

    # A medium the school does not have is refused: the page says so under its title and the
    # lateness keeps the follow-ups it had.
    def test_un_suivi_par_un_moyen_inconnu_est_refuse(self):
        jour = self.JourDuRetardDeLea()
        self.SuivisDuJour(jour)
        avant = self.LignesDeSuivi()
        message = self.EnregistrerSuivi("Message jamais envoyé", "inconnu")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(self.http, "viescolaire")
        self.SuivisDuJour(jour)
        self.assertEqual(self.LignesDeSuivi(), avant, self.Diagnostic())

    # The day's follow-ups go under the names the school gives them: Léa's lateness under
    # "Retard", the father's phone call under "Envoi" within it; the reply's members ("Liste",
    # "Suivi") are no heading.
    def test_les_suivis_du_jour_ont_les_titres_de_leurs_evenements(self):
        jour = self.JourDuRetardDeLea()
        self.SuivisDuJour(jour)
        titres = [t.text for t in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_vue_xml .TitreSection")]
        self.assertEqual(titres[0], "Retard", self.Diagnostic())
        self.assertIn("Envoi", titres)
        self.assertLessEqual(set(titres), {"Retard", "Envoi"}, titres)
        appel = [e for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_vue_xml .EvenementSuivi .EchangeSuivi")
                 if "Le père confirme : bus en retard" in e.text]
        self.assertEqual(len(appel), 1, self.Diagnostic())
        self.assertEqual(appel[0].find_element(By.CSS_SELECTOR, ".TitreSection").text, "Envoi")
        self.Capture("viescolaire-suivis-du-jour.png")

    # The officer's word on the absence she entered at the morning's roll call, once the family
    # has told her why: its reason among the school's and the case settled, read again on the
    # follow-ups of its day and in a new session, then on Léa's father's school-life tab, where
    # the absence has the school's reason.
    def test_la_vie_scolaire_donne_sa_raison_a_l_absence_et_la_regle(self):
        date = self.FeuilleAppelDeLaVieScolaire()
        self.EnregistrerAppel("PETIT Léa", True)
        jour = date[:10]
        try:
            self.SuivisDuJour(jour)
            motif = Select(self.navigateur.find_element(By.ID, "id_motif_suivi_0"))
            self.assertIn("Rendez-vous médical", [o.text for o in motif.options], self.Diagnostic())
            self.assertFalse(self.navigateur.find_element(By.ID, "id_regler_suivi_0").is_selected())
            motif.select_by_visible_text("Rendez-vous médical")
            self.navigateur.find_element(By.ID, "id_regler_suivi_0").click()
            saisies = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieSuivisAbsenceRetard")
            self.navigateur.find_element(By.ID, "id_enregistrer_motif_suivi_0").click()
            Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieSuivisAbsenceRetard")
                     > saisies, "le motif n'est pas envoyé")
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            for lecture in ("relue", "nouvelle session"):
                with self.subTest(lecture=lecture):
                    if lecture == "nouvelle session":
                        self.Connecter(self.http, "viescolaire")
                        self.SuivisDuJour(jour)
                    tetes = [l for l in self.LignesDeSuivi() if "Réglé" in l]
                    self.assertEqual([(t.get("Motif"), t["Réglé"]) for t in tetes], [("Rendez-vous médical", "oui")],
                                     self.Diagnostic())
                    self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_motif_suivi_0"))
                                     .first_selected_option.text, "Rendez-vous médical")
                    self.assertTrue(self.navigateur.find_element(By.ID, "id_regler_suivi_0").is_selected())
            self.Capture("viescolaire-motif-suivi.png")
            self.Connecter(self.http, "parent")
            self.Onglet(19)
            self.assertEqual(self.ErreursScripts(), [])
            absences = [l for l in self.Lignes("#id_vie_scolaire .EvenementVieScolaire")
                        if l[0] == "Absence" and l[1].startswith(jour)]
            self.assertEqual([l[5] for l in absences], ["Rendez-vous médical"], self.Diagnostic())
        finally:
            self.FeuilleAppelDeLaVieScolaire()
            self.EnregistrerAppel("PETIT Léa", False)

    # A reason the school does not have is refused: the page says so under its title and the
    # absence keeps the reason it had.
    def test_un_motif_inconnu_donne_a_une_absence_est_refuse(self):
        date = self.FeuilleAppelDeLaVieScolaire()
        self.EnregistrerAppel("PETIT Léa", True)
        jour = date[:10]
        try:
            self.SuivisDuJour(jour)
            avant = self.LignesDeSuivi()
            self.Espace("(function (c) { c.options[c.selectedIndex].value = 'inconnu'; })"
                        "(document.getElementById('id_motif_suivi_0'))")
            saisies = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieSuivisAbsenceRetard")
            self.navigateur.find_element(By.ID, "id_enregistrer_motif_suivi_0").click()
            Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieSuivisAbsenceRetard")
                     > saisies, "le motif n'est pas envoyé")
            self.AttendrePage()
            message = self.Message()
            self.assertIn("Erreur", message, self.Diagnostic())
            self.assertIn("La saisie n'a pas été enregistrée.", message)
            self.Connecter(self.http, "viescolaire")
            self.SuivisDuJour(jour)
            self.assertEqual(self.LignesDeSuivi(), avant, self.Diagnostic())
        finally:
            self.FeuilleAppelDeLaVieScolaire()
            self.EnregistrerAppel("PETIT Léa", False)

    # The school-life officer's word on the punishments she supervises.

    # The punishments' tab once read, with the session's choice of state.
    def EtatPunition(self):
        return Select(self.navigateur.find_element(By.ID, "id_etat_punition"))

    # Says whether the chosen session was done (the session's value replaced by AValeur when
    # given), sends it and waits for the tab read again; the texts of the page's messages.
    def ReglerPunition(self, etat, valeur=None):
        self.EtatPunition().select_by_visible_text(etat)
        if valeur is not None:
            self.Espace("(function (c) { c.options[c.selectedIndex].value = %s; })"
                        "(document.getElementById('id_seance_punition'))" % json.dumps(valeur))
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PagePunitions")
        self.navigateur.find_element(By.ID, "id_enregistrer_punition").click()
        Attendre(lambda: "SaisiePunitions" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "la réalisation n'est pas envoyée")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return lectures, self.Message()

    # The officer says that Léa did her detention: the tab read again, then in a new session,
    # shows it done.
    def test_la_vie_scolaire_dit_qu_une_retenue_est_effectuee(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(68)
        seances = [o.text for o in Select(self.navigateur.find_element(By.ID, "id_seance_punition")).options]
        self.assertEqual(len(seances), 1, self.Diagnostic())
        self.assertRegex(seances[0], r"^PETIT Léa - Retenue - \d\d/\d\d/\d{4} 14:00$")
        lectures, message = self.ReglerPunition("Effectuée")
        self.assertNotIn("Erreur", message, self.Diagnostic())
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertEqual(appels.count("PagePunitions"), lectures + 1, self.Diagnostic())
        self.assertEqual(self.EtatPunition().first_selected_option.text, "Effectuée")
        self.Connecter(self.http, "viescolaire")
        self.Onglet(68)
        self.assertEqual(self.EtatPunition().first_selected_option.text, "Effectuée", self.Diagnostic())
        self.Capture("viescolaire-punition-effectuee.png")

    # A session the school does not have is refused: the page says so under its title and the
    # detention keeps its state.
    def test_une_seance_de_punition_inconnue_est_refusee(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(68)
        avant = self.EtatPunition().first_selected_option.text
        etat = "Non effectuée" if avant == "Effectuée" else "Effectuée"
        _, message = self.ReglerPunition(etat, "inconnue")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(self.http, "viescolaire")
        self.Onglet(68)
        self.assertEqual(self.EtatPunition().first_selected_option.text, avant, self.Diagnostic())

    # The notes to the parents in the correspondence book.

    # Writes that note in the book of the chosen pupil (her value replaced by AValeur when given),
    # sends it and waits for the book read again; the texts of the page's messages.
    def EcrireObservation(self, texte, valeur=None):
        if valeur is not None:
            self.navigateur.execute_script(
                "var origine = GEspace.dialogue.Appeler.bind(GEspace.dialogue);"
                "GEspace.dialogue.Appeler = function (n, p) {"
                " if (n === 'SaisieCarnetCorrespondance') p.donnees.Eleve = { N: arguments[0] };"
                " return origine(n, p); };", valeur)
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCarnetCorrespondance")
        self.navigateur.find_element(By.ID, "id_observation_carnet").send_keys(texte)
        self.navigateur.find_element(By.ID, "id_enregistrer_observation").click()
        Attendre(lambda: "SaisieCarnetCorrespondance" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "l'observation n'est pas envoyée")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return lectures, self.Message()

    # The maths teacher writes to Léa's parents: the book read again, then in a new session, lists
    # his note of today under his name, not yet seen; kept from the family, it stays off their
    # space. The case's name sorts after the case that counts the book's notes.
    def test_le_professeur_ecrit_aux_parents_dans_le_carnet(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(78)
        texte = "Pensez à signer le carnet"
        lectures, message = self.EcrireObservation(texte)
        self.assertNotIn("Erreur", message, self.Diagnostic())
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertEqual(appels.count("PageSaisieCarnetCorrespondance"), lectures + 1, self.Diagnostic())
        aujourdhui = horloge_essai.Aujourdhui().strftime("%d/%m/%Y")
        attendu = [aujourdhui, "Observation aux parents", "DUPONT J.", texte, "Non vue"]
        self.assertIn(attendu, self.Lignes("#id_carnet .ObservationCarnet"), self.Diagnostic())
        self.Connecter(self.http, "professeur")
        self.Onglet(78)
        self.assertEqual([l for l in self.Lignes("#id_carnet .ObservationCarnet") if l[3] == texte], [attendu],
                         self.Diagnostic())
        self.Capture("professeur-observation-aux-parents.png")

    # A note about a pupil the school does not have is refused: the page says so under its title
    # and the book keeps its notes.
    def test_une_observation_pour_un_eleve_inconnu_est_refusee(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(78)
        avant = self.Lignes("#id_carnet .ObservationCarnet")
        _, message = self.EcrireObservation("Observation perdue", "inconnu")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(self.http, "professeur")
        self.Onglet(78)
        self.assertEqual(self.Lignes("#id_carnet .ObservationCarnet"), avant, self.Diagnostic())

    # The days a pupil came without her correspondence book, as the book's page tells them: their
    # count over the year, the last one, whether today is one, and their lines.
    def DefautsDuCarnet(self):
        dernier = self.navigateur.find_elements(By.ID, "id_dernier_defaut_carnet")
        return {"nombre": self.navigateur.find_element(By.ID, "id_nombre_defauts_carnet").text,
                "dernier": dernier[0].text if dernier else None,
                "aujourdhui": self.navigateur.find_element(By.ID, "id_defaut_carnet_aujourdhui").is_selected(),
                "lignes": [l for l in self.Lignes("#id_carnet .ObservationCarnet") if l[1] == "Défaut de carnet"]}

    # Ticks or unticks today's defect of the chosen pupil's book (her value replaced by AValeur
    # when given) and waits for the book read again; the texts of the page's messages.
    def CocherDefautDuJour(self, valeur=None):
        if valeur is not None:
            self.navigateur.execute_script(
                "var origine = GEspace.dialogue.Appeler.bind(GEspace.dialogue);"
                "GEspace.dialogue.Appeler = function (n, p) {"
                " if (n === 'SaisieCarnetCorrespondance') p.donnees.Eleve = { N: arguments[0] };"
                " return origine(n, p); };", valeur)
        saisies = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieCarnetCorrespondance")
        self.navigateur.find_element(By.ID, "id_defaut_carnet_aujourdhui").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieCarnetCorrespondance")
                 > saisies, "le défaut de carnet n'est pas envoyé")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # The officer's morning at the correspondence book: Léa came without it today. The book's page
    # speaks in its own texts, which the staff's texts script carries; the day ticked is counted
    # in her year and named as the last, read again and in a new session; unticked, it is gone.
    def test_la_vie_scolaire_note_que_lea_est_venue_sans_son_carnet(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(78)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Espace("GTraductions.get('CarnetCorrespondance.NbDefautCDCAnnee')"),
                         "%d défaut(s) de carnet depuis le début de l'année")
        self.assertEqual([o.text for o in Select(self.navigateur.find_element(By.ID, "id_eleve_carnet")).options],
                         ["PETIT Léa"], self.Diagnostic())
        titres = [t.text for t in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .TitreSection")]
        self.assertEqual(titres[:1] + titres[-1:], ["Défaut de carnet", "Nouvelle observation"], titres)
        self.assertIn("Observations aux parents",
                      [g.text for g in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_carnet .GroupeCarnet")])
        self.assertEqual(self.DefautsDuCarnet(), {"nombre": "0 défaut(s) de carnet depuis le début de l'année",
                                                  "dernier": None, "aujourdhui": False, "lignes": []}, self.Diagnostic())
        aujourdhui = horloge_essai.Aujourdhui().strftime("%d/%m/%Y")
        try:
            self.assertNotIn("Erreur", self.CocherDefautDuJour(), self.Diagnostic())
            attendu = {"nombre": "1 défaut(s) de carnet depuis le début de l'année",
                       "dernier": "Dernier défaut le " + aujourdhui, "aujourdhui": True,
                       "lignes": [[aujourdhui, "Défaut de carnet", "", "", ""]]}
            for lecture in ("relue", "nouvelle session"):
                with self.subTest(lecture=lecture):
                    if lecture == "nouvelle session":
                        self.Connecter(self.http, "viescolaire")
                        self.Onglet(78)
                    self.assertEqual(self.DefautsDuCarnet(), attendu, self.Diagnostic())
            self.Capture("viescolaire-defaut-de-carnet.png")
        finally:
            self.Connecter(self.http, "viescolaire")
            self.Onglet(78)
            if self.DefautsDuCarnet()["aujourdhui"]:
                self.assertNotIn("Erreur", self.CocherDefautDuJour(), self.Diagnostic())
        self.assertEqual(self.DefautsDuCarnet()["nombre"], "0 défaut(s) de carnet depuis le début de l'année")

    # A defect for a pupil the school does not have is refused: the page says so under its title
    # and Léa's book keeps its days.
    def test_un_defaut_de_carnet_pour_un_eleve_inconnu_est_refuse(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(78)
        avant = self.DefautsDuCarnet()
        message = self.CocherDefautDuJour("inconnu")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(self.http, "viescolaire")
        self.Onglet(78)
        self.assertEqual(self.DefautsDuCarnet(), avant, self.Diagnostic())

    # A quiz run through the pupil's requests: the run that her transcript names, started, its
    # questions read, one answer of each kind sent and read back from the server.

    # Calls a request of the pupil's space from her page; the reply, or the refusal's words.
    def AppelEleve(self, requete, donnees, onglet=12):
        return self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            GEspace.dialogue.Appeler(arguments[0], {_Signature_: {membre: GElementSignature(GEspace.membre),
                                                                  onglet: arguments[2]}, donnees: arguments[1]})
              .then(function (aReponse) { fin({reponse: aReponse}); },
                    function (aErreur) { fin({erreur: aErreur && aErreur.titre !== undefined ? [aErreur.code, aErreur.titre, aErreur.message] : String(aErreur)}); });
        """, requete, donnees, onglet)

    # The run of the first assessment of her transcript that carries one, as the transcript's
    # reply (its page as XML) names it.
    def ExecutionDuReleve(self):
        self.navigateur.execute_script("""
            var dialogue = GEspace.dialogue, appeler = dialogue.Appeler;
            window.GReleveEssai = null;
            dialogue.Appeler = function (aNom) {
              var appel = appeler.apply(dialogue, arguments);
              if (aNom === "PageReleve") appel.then(function (aReponse) { window.GReleveEssai = aReponse; });
              return appel;
            };""")
        self.Onglet(12)
        return self.navigateur.execute_script("""
            var reponse = window.GReleveEssai;
            if (!reponse || !reponse.xml) return null;
            var document = new DOMParser().parseFromString(GValeurVariable(reponse.xml), "text/xml");
            var execution = document.getElementsByTagName("ExcecutionQCM")[0];
            return execution ? JSON.parse(execution.textContent) : null;""")

    # The question at that place of her set, once the server holds the quiz's content (it
    # asks her to wait until then); none before.
    def QuestionQCM(self, execution, indice):
        reponse = self.AppelEleve("ListeQCMQuestions", {"element": {"N": execution["N"], "G": 56},
                                                        "indiceQuestion": indice})
        self.assertIn("reponse", reponse, reponse)
        donnees = reponse["reponse"].get("donnees", {})
        if donnees.get("message") == "Veuillez patienter ...":
            return None
        questions = donnees["QCM"]["listeQuestions"]
        self.assertEqual(len(questions), 1, donnees)
        return questions[0]

    def test_lea_repond_a_l_exercice_donne_a_sa_classe_et_relit_ses_reponses(self):
        self.Connecter(self.http, "eleve")
        execution = self.ExecutionDuReleve()
        self.assertIsNotNone(execution, self.Espace("JSON.stringify(window.GReleveEssai)"))
        self.assertTrue(execution.get("estEnPublication"), execution)
        # Started: her set of three questions is drawn.
        depart = self.AppelEleve("SaisieQCMReponses", {"executionQCM": {"N": execution["N"], "G": 56}})
        self.assertIn("reponse", depart, (depart, execution))
        self.assertIsNone(self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');",
                                                         depart["reponse"]), depart)
        questions = []
        for indice in range(3):
            questions.append(Attendre(lambda: self.QuestionQCM(execution, indice),
                                      "la question %d ne s'affiche pas" % indice))
        texte = lambda v: v.get("V") if isinstance(v, dict) else v
        # In the quiz's order, each with its statement and its choices.
        self.assertEqual([texte(q["L"]) for q in questions], ["Moitié", "Tiers", "Somme"], questions)
        self.assertEqual([texte(r["L"]) for r in questions[0]["listeReponses"]], ["1/2", "1/3", "2/3"])
        self.assertEqual([texte(r["L"]) for r in questions[1]["listeReponses"]], ["2/6", "3/9", "3/6"])
        self.assertEqual(texte(questions[2]["enonce"]), "Combien font 1/4 + 1/4 ? (une fraction simplifiée)")
        # One answer of each kind: the first choice, the first two choices, a typed text.
        envois = [(0, ["1"]), (1, ["1", "2"]), (2, ["1/2"])]
        for indice, valeurs in envois:
            with self.subTest(indice=indice):
                envoi = self.AppelEleve("SaisieQCMReponses", {"executionQCM": {"N": execution["N"], "G": 56},
                                                              "indiceQuestion": indice, "reponse": valeurs})
                self.assertIn("reponse", envoi, envoi)
                self.assertIsNone(self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');",
                                                                 envoi["reponse"]), envoi)
        # Read again once her space is loaded anew (the run named in the new session's words),
        # each question holds what she sent.
        self.Connecter(self.http, "eleve")
        execution = self.ExecutionDuReleve()
        self.assertIsNotNone(execution, self.Diagnostic())
        for indice, valeurs in envois:
            with self.subTest(relue=indice):
                relue = Attendre(lambda: self.QuestionQCM(execution, indice), "la question %d n'est pas relue" % indice)
                self.assertEqual(relue.get("reponsesRepondant"), valeurs, relue)
        self.assertEqual(self.ErreursScripts(), [])

    # A teacher's changes to his lessons, each read back in a new session and on the other side
    # where it shows: a lesson moved for one week, a teacher added to it, its memo written; the
    # data server's refusals shown as it gives them; the pupils of his support group's lesson
    # chosen for its week; a free slot booked. A server of their own, whose 4A has Tom BERNARD
    # beside Léa, with a second teacher, Claire MOREAU, and whose teachers book free slots, add
    # teachers to their lessons and write their memos: the changes touch the weeks the other
    # cases read.
    @classmethod
    def ServeurCours(cls):
        if cls.cours is None:
            cls.cours = Serveur(cls.racine, "cours", False, cls.processus,
                                ["--base-demo-deux-eleves", "--base-demo-reservation-creneaux",
                                 "--base-demo-modification-cours"])
        return cls.cours

    # The hours of the lessons of the timetable shown, in the grid's order.
    def HeuresDesCours(self):
        return [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours .HeureCours")]

    # A call of the teacher's space signed by the timetable's tab, its reply as it came.
    def AppelProfesseur(self, requete, donnees):
        reponse = self.AppelEleve(requete, donnees, 16)
        self.assertIn("reponse", reponse, reponse)
        return reponse["reponse"]

    def test_le_professeur_deplace_son_cours_de_la_semaine_et_le_relit(self):
        serveur = self.ServeurCours()
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        # His Monday lesson is the first of the week's grid (a slot booked on another day may
        # follow it).
        self.assertEqual(self.HeuresDesCours()[0], "08:00", self.Diagnostic())
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours").click()
        self.AttendrePage()
        # Every possible place but its own is offered, by its day and hour.
        choix = Select(self.navigateur.find_element(By.ID, "id_place_deplacement"))
        places = {o.get_attribute("value"): o.text for o in choix.options}
        self.assertNotIn("0", places)
        self.assertEqual(places.get("2"), "Lundi 10:00", self.Diagnostic())
        choix.select_by_visible_text("Lundi 10:00")
        self.navigateur.find_element(By.ID, "id_deplacer_cours").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        # Read again from the server: the lesson of the week is at 10:00.
        heures = self.HeuresDesCours()
        self.assertEqual((heures[0], "08:00" in heures), ("10:00", False), self.Diagnostic())
        # Sent, and its answer waited for, on the timetable's tab.
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieCours"]
        self.assertTrue(appels, self.Diagnostic())
        self.assertEqual({a["onglet"] for a in appels}, {16})
        self.Capture("professeur-cours-deplace.png")
        # A new session reads it where it went; her timetable too.
        for page in ("professeur", "eleve"):
            with self.subTest(page=page):
                self.Connecter(serveur, page)
                self.Onglet(16)
                heures = self.HeuresDesCours()
                self.assertEqual((heures[0], "08:00" in heures), ("10:00", False), self.Diagnostic())

    def test_le_deplacement_d_un_cours_qui_n_est_pas_le_sien_ou_vers_une_place_prise_est_refuse(self):
        serveur = self.ServeurCours()
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        membre = self.Espace("GElementSignature(GEspace.membre)")
        # Week 30: his Monday lesson (read in a week where it is given) is cancelled and another
        # lesson of 4A, not his, takes its place; its sheet names that lesson.
        semaine = self.AppelProfesseur("PageEmploiDuTemps", {"NumeroSemaine": 31, "Ressource": membre})
        self.assertEqual(len(semaine["donnees"]["ListeCours"]), 1, semaine)
        annule = semaine["donnees"]["ListeCours"][0]
        fiche = self.AppelProfesseur("FicheCours", {"cours": {"N": annule["N"]}, "numeroSemaine": 30})
        autres = [c for c in fiche["donnees"]["listeCours"] if c["N"] != annule["N"]]
        self.assertEqual(len(autres), 1, fiche)
        # The server refuses to forward a write that names a lesson he does not teach.
        droits = "Vos droits sont insuffisants pour effectuer cette opération."
        refus = self.AppelProfesseur("SaisieCours", {"cours": {"N": autres[0]["N"]}, "numeroSemaine": 30, "place": 3})
        self.assertEqual(self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');", refus),
                         {"titre": "Erreur", "message": droits}, refus)
        # The page says so in the server's words, and the week stays as it was.
        self.Espace("(GEspace.semaineEmploi = 30)")
        self.navigateur.execute_script("GDeplacerCours(GEspace, {membre: arguments[0], onglet: 16}, 'Emploi du temps',"
                                       " {N: arguments[1]}, 3);", membre, autres[0]["N"])
        self.AttendrePage()
        self.assertIn(droits, self.Message(), self.Diagnostic())
        relue = self.AppelProfesseur("FicheCours", {"cours": {"N": annule["N"]}, "numeroSemaine": 30})
        self.assertEqual([c.get("place") for c in relue["donnees"]["listeCours"]],
                         [c.get("place") for c in fiche["donnees"]["listeCours"]])
        # Week 10: his Monday lesson and his support group's share 08:00; the support lesson
        # moved to 11:00, the other one cannot go there too.
        semaine = self.AppelProfesseur("PageEmploiDuTemps", {"NumeroSemaine": 10, "Ressource": membre})
        lecons = semaine["donnees"]["ListeCours"]
        debut = lambda c: int(c["Debut"]["V"] if isinstance(c["Debut"], dict) else c["Debut"])
        self.assertEqual([debut(c) for c in lecons], [0, 0], semaine)
        soutien = [c for c in lecons if c.get("estGAEV", {}).get("V") == "true"]
        self.assertEqual(len(soutien), 1, semaine)
        lecons = [soutien[0]] + [c for c in lecons if c is not soutien[0]]
        deplace = self.AppelProfesseur("SaisieCours", {"cours": {"N": lecons[0]["N"]}, "numeroSemaine": 10, "place": 3})
        self.assertIsNone(self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');", deplace), deplace)
        prise = self.AppelProfesseur("SaisieCours", {"cours": {"N": lecons[1]["N"]}, "numeroSemaine": 10, "place": 3})
        self.assertEqual(self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');", prise),
                         {"titre": "Erreur", "message": "refus"}, prise)
        semaine = self.AppelProfesseur("PageEmploiDuTemps", {"NumeroSemaine": 10, "Ressource": membre})
        self.assertEqual(sorted(debut(c) for c in semaine["donnees"]["ListeCours"]), [0, 3], semaine)
        self.assertEqual(self.ErreursScripts(), [])

    # The server whose teachers' profiles let them move their lessons in the current week and
    # the next only (nor mark absences at the roll call, nor choose their support groups' pupils).
    @classmethod
    def ServeurProfesseursRestreints(cls):
        return cls.ServeurALaDemande("professeurs-restreints", ["--base-demo-professeurs-restreints"])

    # The server of the set-up ANom with AOptions, started by the first case that asks for it and
    # shared by the lot's next ones.
    @classmethod
    def ServeurALaDemande(cls, nom, options):
        serveurs = getattr(cls, "serveurs_a_la_demande", None)
        if serveurs is None:
            serveurs = cls.serveurs_a_la_demande = {}
        if nom not in serveurs:
            serveurs[nom] = Serveur(cls.racine, nom, False, cls.processus, options)
        return serveurs[nom]

    # The hour of the row of each lesson of the grid, with the hour its cell gives it.
    def LignesDesCours(self):
        return self.navigateur.execute_script("""
            return Array.prototype.map.call(document.querySelectorAll('#id_grille td.Cours'), function (aCellule) {
              return [aCellule.parentNode.querySelector('th.Heure').textContent,
                      aCellule.querySelector('.HeureCours').textContent]; });""")

    # The timetable of the week AEcart weeks after today's, the evaluation of its lesson opened.
    def EvaluationCoursDeLaSemaine(self, ecart):
        self.Onglet(16)
        semaines = Select(self.navigateur.find_element(By.ID, "id_semaine_emploi"))
        suivante = str(int(semaines.first_selected_option.get_attribute("value")) + ecart)
        if ecart:
            semaines.select_by_value(suivante)
            Attendre(lambda: self.Espace("(document.getElementById('id_semaine_emploi') || {}).value") == suivante
                     and self.Espace("document.getElementById('id_page').getAttribute('data-etat')") == "pret",
                     "la semaine choisie n'est pas lue")
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours").click()
        Attendre(lambda: self.navigateur.find_elements(By.CSS_SELECTOR, "#id_evaluation_cours tr.PlaceCours"),
                 "l'évaluation du cours ne s'affiche pas")
        self.AttendrePage()

    # His profile lets him move his lessons this week and the next: next week's Monday lesson,
    # moved to 10:00, is drawn in the row of 10:00, in this session and a new one; two weeks on,
    # the places of the lesson are shown but nothing offers to move it there, which the server
    # would refuse.
    def test_le_cours_deplace_se_dessine_a_sa_nouvelle_heure_dans_les_semaines_de_son_profil(self):
        serveur = self.ServeurProfesseursRestreints()
        self.Connecter(serveur, "professeur")
        self.EvaluationCoursDeLaSemaine(1)
        self.assertEqual(self.LignesDesCours(), [["08:00", "08:00"]], self.Diagnostic())
        Select(self.navigateur.find_element(By.ID, "id_place_deplacement")).select_by_visible_text("Lundi 10:00")
        self.navigateur.find_element(By.ID, "id_deplacer_cours").click()
        Attendre(lambda: self.LignesDesCours() != [["08:00", "08:00"]], "le cours n'est pas relu")
        self.AttendrePage()
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertEqual(self.LignesDesCours(), [["10:00", "10:00"]], self.Diagnostic())
        self.Capture("professeur-cours-deplace-semaine-suivante.png")
        self.Connecter(serveur, "professeur")
        self.EvaluationCoursDeLaSemaine(1)
        self.assertEqual(self.LignesDesCours(), [["10:00", "10:00"]], self.Diagnostic())
        for ecart, offert in ((0, True), (2, False), (-1, False)):
            with self.subTest(ecart=ecart):
                self.Connecter(serveur, "professeur")
                self.EvaluationCoursDeLaSemaine(ecart)
                self.assertTrue(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_evaluation_cours tr.Possible"),
                                self.Diagnostic())
                self.assertEqual(bool(self.navigateur.find_elements(By.ID, "id_deplacer_cours")), offert,
                                 self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])

    # The pupils of his support group's lesson of week 10, as its list shows them.
    def ElevesGAEV(self):
        Select(self.navigateur.find_element(By.ID, "id_semaine_emploi")).select_by_index(9)
        self.AttendrePage()
        self.assertEqual(self.Espace("GEspace.SemaineEmploi()"), 10)
        boutons = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_cours_gaev .ElevesCoursGAEV")
        self.assertEqual(len(boutons), 1, self.Diagnostic())
        boutons[0].click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        lignes = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_eleves_gaev tr.EleveGAEV")
        return {l.find_elements(By.TAG_NAME, "td")[1].text:
                (l.find_element(By.CSS_SELECTOR, ".PresentGAEV").is_selected(), l.find_elements(By.TAG_NAME, "td")[2].text)
                for l in lignes}

    # The number of lessons of that pupil's week 10.
    def LeconsSemaineSoutien(self, identifiant, mot_de_passe):
        self.Ouvrir(self.ServeurCours(), "eleve")
        self.SeConnecter(identifiant, mot_de_passe)
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()
        semaine = self.AppelEleve("PageEmploiDuTemps", {"NumeroSemaine": 10,
                                                        "Ressource": self.Espace("GElementSignature(GEspace.membre)")}, 16)
        self.assertIn("reponse", semaine, semaine)
        return len(semaine["reponse"]["donnees"]["ListeCours"])

    def test_le_professeur_choisit_les_eleves_de_son_cours_de_soutien_et_les_relit(self):
        serveur = self.ServeurCours()
        self.assertEqual(self.LeconsSemaineSoutien("tom.bernard", "Demo6"), 1)
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        # Léa is in the group, Tom of her class is not.
        self.assertEqual(self.ElevesGAEV(), {"PETIT Léa": (True, "4A"), "BERNARD Tom": (False, "4A")}, self.Diagnostic())
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_eleves_gaev th")]
        self.assertEqual(entetes, ["Suit le cours", "Élève", "Classe", "Options", "Remarque"])
        for ligne in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_eleves_gaev tr.EleveGAEV"):
            choix = ligne.find_element(By.CSS_SELECTOR, ".PresentGAEV")
            if choix.is_selected() != ("BERNARD" in ligne.text):
                choix.click()
        self.navigateur.find_element(By.ID, "id_enregistrer_eleves_gaev").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        # Read again from the server: Tom attends, Léa no more.
        lignes = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_eleves_gaev tr.EleveGAEV")
        self.assertEqual({l.find_elements(By.TAG_NAME, "td")[1].text: l.find_element(By.CSS_SELECTOR, ".PresentGAEV").is_selected()
                          for l in lignes}, {"PETIT Léa": False, "BERNARD Tom": True}, self.Diagnostic())
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieElevesGAEV"]
        self.assertTrue(appels, self.Diagnostic())
        self.assertEqual({a["onglet"] for a in appels}, {16})
        self.Capture("professeur-eleves-soutien.png")
        # A new session reads the same; Tom's week now holds the support lesson.
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        self.assertEqual(self.ElevesGAEV(), {"PETIT Léa": (False, "4A"), "BERNARD Tom": (True, "4A")}, self.Diagnostic())
        self.assertEqual(self.LeconsSemaineSoutien("tom.bernard", "Demo6"), 2)

    def test_le_professeur_reserve_un_creneau_libre_et_le_relit(self):
        serveur = self.ServeurCours()
        self.Connecter(serveur, "professeur")
        self.Onglet(93)
        Select(self.navigateur.find_element(By.ID, "id_classe_creneaux_libres")).select_by_visible_text("4A")
        self.AttendrePage()
        self.assertIn(["Mardi 14:00", "Libre", ""], self.Lignes("#id_creneaux_libres .CreneauLibre"), self.Diagnostic())
        # The free places only are offered, and the subjects of the lesson booked.
        places = Select(self.navigateur.find_element(By.ID, "id_place_reservation"))
        self.assertIn("Mardi 14:00", [o.text for o in places.options], self.Diagnostic())
        places.select_by_visible_text("Mardi 14:00")
        Select(self.navigateur.find_element(By.ID, "id_matiere_reservation")).select_by_visible_text("MATHEMATIQUES")
        self.navigateur.find_element(By.ID, "id_reserver_creneau").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        # Searched again: the slot is his and his class's now, and no longer offered.
        self.assertIn(["Mardi 14:00", "Occupé : DUPONT Jean, 4A", ""], self.Lignes("#id_creneaux_libres .CreneauLibre"),
                      self.Diagnostic())
        self.assertNotIn("Mardi 14:00", [o.text for o in Select(
            self.navigateur.find_element(By.ID, "id_place_reservation")).options])
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieCreneauxLibres"]
        self.assertTrue(appels, self.Diagnostic())
        self.assertEqual({a["onglet"] for a in appels}, {93})
        self.Capture("professeur-creneau-reserve.png")
        # Booked again by an edited request, it is refused with the names of who is not free.
        ressources = self.AppelEleve("CreneauxLibres", {"demandeRessources": True}, 93)["reponse"]["donnees"]
        classe = [c for c in ressources["listeClasses"] if c.get("L") == "4A"][0]
        maths = [m for m in ressources["listeMatieres"] if m.get("L") == "MATHEMATIQUES"][0]
        semaine = self.Espace("GEspace.NumeroSemaine()")
        prise = self.AppelEleve("SaisieCreneauxLibres", {"numeroSemaine": semaine, "place": 16, "dureeEnPlaces": 1,
                                                         "matiere": {"N": maths["N"]},
                                                         "classes": [{"N": classe["N"], "G": 1}]}, 93)["reponse"]
        self.assertEqual(self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');", prise),
                         {"titre": "Erreur", "message": "Des ressources sont absentes (DUPONT Jean, 4A)."}, prise)
        # His timetable and his pupil's hold the lesson booked, in a new session.
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        self.assertIn("14:00", self.HeuresDesCours(), self.Diagnostic())
        self.Connecter(serveur, "eleve")
        self.Onglet(16)
        self.assertIn("14:00", self.HeuresDesCours(), self.Diagnostic())

    # On his phone the roll call starts from the lessons he may still call, today's among them,
    # read from the mobile space's list of lessons rather than from his timetable.
    def test_le_professeur_appelle_sur_mobile_depuis_la_liste_de_ses_cours(self):
        self.Connecter(self.http, "mobile.professeur")
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal") if a.get("onglet") == 29]
        self.assertEqual(appels, ["Navigation", "PageMobileListeCours", "PageMobileFeuilleAppel"])
        choix = Select(self.navigateur.find_element(By.ID, "id_cours_appel_mobile"))
        aujourdhui = horloge_essai.Aujourdhui().strftime("%d/%m")
        self.assertTrue(any(aujourdhui in o.text and "MATHEMATIQUES" in o.text for o in choix.options),
                        [o.text for o in choix.options])
        self.assertIn(aujourdhui, choix.first_selected_option.text)
        self.assertIn(choix.first_selected_option.text, self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text)
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())

    # The texts of the contents of his Monday lesson of the week, as the timetable shows it.
    def ContenusLeconDuLundi(self):
        cellules = [c for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")
                    if "MATHEMATIQUES" in c.text]
        self.assertTrue(cellules, self.Diagnostic())
        return [e.text for e in cellules[0].find_elements(By.CSS_SELECTOR, ".ContenuCours")]

    def test_le_professeur_ajoute_un_professeur_a_son_cours_et_le_relit(self):
        serveur = self.ServeurCours()
        self.Connecter(serveur, "eleve")
        self.Onglet(16)
        self.assertFalse(any("MOREAU" in t for t in self.ContenusLeconDuLundi()), self.Diagnostic())
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        # The teachers free to join it, MOREAU among them; not himself.
        choix = Select(self.navigateur.find_element(By.ID, "id_professeur_ajoute"))
        noms = [o.text for o in choix.options]
        self.assertTrue(any("MOREAU" in n for n in noms), noms)
        self.assertFalse(any("DUPONT" in n for n in noms), noms)
        choix.select_by_visible_text([n for n in noms if "MOREAU" in n][0])
        self.navigateur.find_element(By.ID, "id_ajouter_professeur_cours").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] in ("RessourcesSaisieCours", "SaisieCours")]
        self.assertEqual({(a["nom"], a["onglet"]) for a in appels}, {("RessourcesSaisieCours", 16), ("SaisieCours", 16)})
        self.Capture("professeur-professeur-ajoute.png")
        # His pupil's timetable names both teachers of the lesson; the new one has it in hers.
        self.Connecter(serveur, "eleve")
        self.Onglet(16)
        contenus = self.ContenusLeconDuLundi()
        self.assertTrue(any("MOREAU" in t for t in contenus) and any("DUPONT" in t for t in contenus), contenus)
        self.Ouvrir(serveur, "professeur")
        self.SeConnecter("claire.moreau", "Demo7")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()
        self.Onglet(16)
        self.ContenusLeconDuLundi()

    # The memo of his Monday lesson of the week, written under its evaluation, is read back on
    # the lesson's sheet and in the form when it opens again.
    def test_le_professeur_ecrit_le_memo_de_son_cours_et_le_relit(self):
        serveur = self.ServeurCours()
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours").click()
        self.AttendrePage()
        memo = self.navigateur.find_element(By.ID, "id_memo_cours")
        memo.clear()
        memo.send_keys("Apporter le compas")
        self.navigateur.find_element(By.ID, "id_enregistrer_memo").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .FicheCours").click()
        self.AttendrePage()
        self.assertEqual(dict(self.Lignes("#id_fiche_cours_0 tbody tr")).get("Mémo"), "Apporter le compas", self.Diagnostic())
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours").click()
        self.AttendrePage()
        self.assertEqual(self.navigateur.find_element(By.ID, "id_memo_cours").get_attribute("value"), "Apporter le compas")

    # The homework book's documents, progressions and detached entries: a server whose teachers
    # may attach files of up to 100 kilobytes, kept by its data server, with a pupil of another
    # class, Paul ROUX of 3B, and DUPONT's maths entry of 4A of week 18 detached from its lesson.
    @classmethod
    def ServeurCahierDeTextes(cls):
        if getattr(cls, "cahier_de_textes", None) is None:
            dossier = cls.racine / "documents-joints"
            dossier.mkdir()
            cls.cahier_de_textes = Serveur(cls.racine, "cahier-de-textes", False, cls.processus,
                                           ["--base-demo-pieces-jointes", "100", "--base-demo-documents-joints",
                                            str(dossier), "--base-demo-stage-historique", "--base-demo-cahier-detache"])
        return cls.cahier_de_textes

    # The bytes the page at that address downloads in the browser, in base 64, or its status when
    # the server refuses it.
    def TelechargerDocument(self, adresse):
        return self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            fetch(arguments[0]).then(function (r) {
              if (!r.ok) return fin({ statut: r.status });
              return r.arrayBuffer().then(function (b) {
                var octets = new Uint8Array(b), texte = "";
                for (var i = 0; i < octets.length; i++) texte += String.fromCharCode(octets[i]);
                fin({ statut: r.status, octets: btoa(texte) });
              });
            }, function (e) { fin({ erreur: String(e) }); });""", adresse)

    # The teacher attaches a file to the homework he sets: announced, sent and confirmed before
    # the write that names it; Léa, of the lesson's class, downloads the same bytes from her
    # homework book; the same address edited by one digit, or asked in the session of Paul, of
    # another class, who sees no such document, is refused.
    def test_un_document_joint_au_travail_a_faire_se_telecharge_chez_l_eleve_de_la_classe(self):
        serveur = self.ServeurCahierDeTextes()
        octets = b"%PDF-1.4\n" + bytes(range(256)) + "énoncé".encode("utf-8")
        fichier = self.racine / "Exercices chapitre 4.pdf"
        fichier.write_bytes(octets)
        self.Connecter(serveur, "professeur")
        self.Onglet(28)
        choix = Attendre(lambda: self.navigateur.find_elements(By.ID, "id_documents_joints"),
                         "le choix des documents joints ne s'affiche pas : " + self.Diagnostic())[0]
        self.assertIn("100 Ko", self.navigateur.find_element(By.CSS_SELECTOR, "label[for=id_documents_joints]").text)
        self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Faire les exercices joints")
        choix.send_keys(str(fichier))
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
        self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
                 == lectures + 1, "la page n'est pas relue : " + self.Diagnostic())
        self.AttendrePage()
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        debut = appels.index("AnnonceTransfertDeFichier")
        self.assertEqual(appels[debut:debut + 4], ["AnnonceTransfertDeFichier", "UploadFichier",
                                                  "ConfirmationTransfertDeFichier", "SaisieCahierDeTextes"])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIn("SAISIE FICHIERS f1:%d" % len(octets), serveur.journal_donnees.read_text(errors="replace"))
        # The server's copy of the file comes from the data server once it learnt the document.
        cache = serveur.dossier / "donnees" / "Serveurs" / "Essai" / "CacheFichiersExternes"
        Attendre(lambda: any(f.read_bytes() == octets for f in cache.rglob("Exercices chapitre 4.pdf")),
                 "le fichier joint n'arrive pas du serveur de données")

        self.Connecter(serveur, "eleve")
        self.Onglet(17)
        # The other cases of this server may have attached documents of their own.
        liens = Attendre(lambda: [l for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_documents_joints_travaux a")
                                  if l.text == "Exercices chapitre 4.pdf" and l.get_attribute("href")],
                         "le document joint ne s'affiche pas : " + self.Diagnostic())
        self.assertEqual(len(liens), 1)
        lien = liens[0]
        self.assertIn("MATHEMATIQUES", self.navigateur.find_element(By.ID, "id_documents_joints_travaux").text)
        adresse = lien.get_attribute("href")
        recu = self.TelechargerDocument(adresse)
        self.assertEqual(recu.get("statut"), 200, recu)
        self.assertEqual(base64.b64decode(recu["octets"]), octets)
        self.Capture("eleve-document-joint.png")
        jeton = re.search(r"FichiersExternes/([0-9A-F]+)/", adresse).group(1)
        autre = jeton[:-1] + ("0" if jeton[-1] != "0" else "1")
        self.assertEqual(self.TelechargerDocument(adresse.replace(jeton, autre)).get("statut"), 404)
        # The refusals are the only errors the console shows.
        self.assertTrue(all("404" in e for e in self.ErreursScripts()))

        self.Ouvrir(serveur, "eleve")
        self.SeConnecter("paul.roux", "Demo8")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()
        dans_sa_session = re.sub(r"Session=\d+", "Session=" + str(self.Espace("GEspace.dialogue.session")), adresse)
        self.assertNotEqual(dans_sa_session, adresse)
        self.assertEqual(self.TelechargerDocument(dans_sa_session).get("statut"), 404)
        self.assertTrue(all("404" in e for e in self.ErreursScripts()))
        self.Onglet(17)
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_documents_joints_travaux"), [])
        self.assertEqual(self.ErreursScripts(), [])

    # A file larger than the teacher may attach is said on the form and nothing is sent; sent
    # all the same (the page's bound lifted), the server keeps the file back and the data server
    # refuses the homework that names it, which the page says.
    def test_un_document_trop_grand_n_est_pas_joint(self):
        serveur = self.ServeurCahierDeTextes()
        fichier = self.racine / "trop-grand.pdf"
        fichier.write_bytes(b"%PDF-1.4\n" + b"x" * 100001)
        for contourne in (False, True):
            with self.subTest(contourne=contourne):
                self.Connecter(serveur, "professeur")
                self.Onglet(28)
                choix = Attendre(lambda: self.navigateur.find_elements(By.ID, "id_documents_joints"),
                                 "le choix des documents joints ne s'affiche pas : " + self.Diagnostic())[0]
                if contourne:
                    self.navigateur.execute_script("GEspace.tailleDocumentsJoints = 1000;")
                self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Lire le document trop grand")
                choix.send_keys(str(fichier))
                appels = len(self.Espace("GEspace.dialogue.journal"))
                self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
                if not contourne:
                    self.assertEqual(self.navigateur.find_element(By.ID, "id_erreur_travail").text,
                                     "Le fichier « trop-grand.pdf » dépasse la taille autorisée (100 Ko).")
                    self.assertEqual(self.Espace("GEspace.dialogue.journal")[appels:], [])
                    self.assertTrue(self.navigateur.find_element(By.ID, "id_enregistrer_travail").is_enabled())
                else:
                    refus = serveur.journal_donnees.read_text(errors="replace").count("CAHIER DE TEXTES REFUSE")
                    Attendre(lambda: "SaisieCahierDeTextes" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")[appels:]],
                             "la saisie n'est pas envoyée : " + self.Diagnostic())
                    self.AttendrePage()
                    self.assertIn("La saisie n'a pas été enregistrée.", self.Message(), self.Diagnostic())
                    journal = serveur.journal_donnees.read_text(errors="replace")
                    self.assertEqual(journal.count("CAHIER DE TEXTES REFUSE"), refus + 1)
                    self.assertNotIn("f1:100010", journal)
                self.assertEqual(self.ErreursScripts(), [])

    # The teacher's entry that a change of the timetable detached from its lesson is listed under
    # the homework-book form; attached to the lesson the form shows, it leaves the list and the
    # lesson's homework book holds its content, read again after a new login.
    def test_un_cahier_de_textes_detache_est_affecte_au_cours_affiche(self):
        serveur = self.ServeurCahierDeTextes()
        self.Connecter(serveur, "professeur")
        self.Onglet(28)
        lignes = Attendre(lambda: self.Lignes("#id_liste_cahiers_a_rattacher tbody tr"),
                          "les cahiers de textes à réaffecter ne s'affichent pas : " + self.Diagnostic())
        self.assertEqual(len(lignes), 1, lignes)
        self.assertEqual([lignes[0][0], lignes[0][2], lignes[0][3]], ["4A", "18", "Les fractions (suite)"])
        titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
        bouton = self.navigateur.find_element(By.ID, "id_rattacher_cahier_0")
        self.assertEqual(bouton.text, "Affecter au cours du " + titre.split(" - ", 1)[1])
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
        bouton.click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
                 == lectures + 1, "la page n'est pas relue : " + self.Diagnostic())
        self.AttendrePage()
        self.assertIn("SaisieRattachementCDT", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertRegex(serveur.journal_donnees.read_text(errors="replace"), r"RATTACHEMENT CAHIER DE TEXTES \d+\n")
        for relue in (False, True):
            with self.subTest(relue=relue):
                if relue:
                    self.Connecter(serveur, "professeur")
                    self.Onglet(28)
                Attendre(lambda: "ListeCDTPourRattachement" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                         "la liste des cahiers à réaffecter n'est pas demandée")
                self.AttendrePage()
                self.assertEqual(self.navigateur.find_elements(By.ID, "id_cahiers_a_rattacher"), [])
                livre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .Section .TableDonnees")
                self.assertIn("Les fractions (suite)", livre.text, self.Diagnostic())
                self.assertEqual(self.ErreursScripts(), [])

    # The teacher's new progression, its subject and level chosen among those he teaches, is
    # listed with its first folder and content once the data server took it, and after a new
    # login.
    def test_une_progression_saisie_par_le_professeur_est_relue(self):
        serveur = self.ServeurCahierDeTextes()
        self.Connecter(serveur, "professeur")
        self.Onglet(71)
        Attendre(lambda: self.navigateur.find_elements(By.ID, "id_saisie_progression"),
                 "le formulaire de la progression ne s'affiche pas : " + self.Diagnostic())
        matiere = Select(self.navigateur.find_element(By.ID, "id_matiere_progression")).first_selected_option.text
        self.assertIn("MATHEMATIQUES - ", [o.text[:16] for o in Select(
            self.navigateur.find_element(By.ID, "id_matiere_progression")).options])
        for champ, valeur in (("id_titre_progression", "Fractions en 4e"), ("id_dossier_progression", "Chapitre 1 : les fractions"),
                              ("id_contenu_progression", "Fractions égales")):
            self.navigateur.find_element(By.ID, champ).send_keys(valeur)
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("Navigation")
        self.navigateur.find_element(By.ID, "id_enregistrer_progression").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("Navigation") == lectures + 1,
                 "l'onglet n'est pas relu : " + self.Diagnostic())
        self.AttendrePage()
        self.assertIn("SaisieCDTProgressions", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
        attendu = ["Fractions en 4e"] + matiere.split(" - ", 1) + ["Chapitre 1 : les fractions", "Fractions égales"]
        for relue in (False, True):
            with self.subTest(relue=relue):
                if relue:
                    self.Connecter(serveur, "professeur")
                    self.Onglet(71)
                self.assertIn(attendu, self.Lignes("#id_progressions tbody tr"), self.Diagnostic())
                # Its content's detail, as the progressions' contents are asked for by element.
                self.assertIn("Fractions égales", [l[0] for l in self.Lignes("#id_detail_contenus_progressions tbody tr")],
                              self.Diagnostic())
                self.assertEqual(self.ErreursScripts(), [])

    # The homework the teacher sets from his lesson is read under that lesson's sheet in Léa's
    # timetable, with the day it is due.
    def test_la_fiche_d_un_cours_montre_son_cahier_de_textes(self):
        serveur = self.ServeurCahierDeTextes()
        self.Connecter(serveur, "professeur")
        self.Onglet(28)
        pour_le = [l for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_cdt tbody tr")
                   if l.find_element(By.TAG_NAME, "th").text == "Travail à faire pour le"][0].find_element(By.TAG_NAME, "td").text
        self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Réviser les fractions")
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
        self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
                 == lectures + 1, "la page n'est pas relue : " + self.Diagnostic())
        self.AttendrePage()
        self.Connecter(serveur, "eleve")
        self.Onglet(16)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .FicheCours").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIn(["Travail à faire pour le " + pour_le[:10], "Réviser les fractions"], self.Lignes("#id_fiche_cdt tbody tr"),
                      self.Diagnostic())
        self.assertEqual([a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "FicheCDT"], [16])
        self.Capture("eleve-fiche-cdt.png")

    # A document the teacher gave is offered again under the form, over the whole year before the
    # lesson: ticked, it goes with a new homework without being sent again, and Léa finds it under
    # both.
    def test_un_document_deja_donne_est_joint_a_un_nouveau_travail(self):
        serveur = self.ServeurCahierDeTextes()
        fichier = self.racine / "Fiche de révision.pdf"
        fichier.write_bytes(b"%PDF-1.4\nfiche de revision")
        self.Connecter(serveur, "professeur")
        self.Onglet(28)

        def Enregistrer(travail):
            lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
            self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys(travail)
            self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
            Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
                     == lectures + 1, "la page n'est pas relue : " + self.Diagnostic())
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())

        Attendre(lambda: self.navigateur.find_elements(By.ID, "id_documents_joints"),
                 "le choix des documents joints ne s'affiche pas : " + self.Diagnostic())[0].send_keys(str(fichier))
        Enregistrer("Lire la fiche de révision")
        envois = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("UploadFichier")
        coches = Attendre(lambda: [c for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_documents_donnes div")
                                   if c.text == "Fiche de révision.pdf"], "le document donné n'est pas proposé : " + self.Diagnostic())
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_periode_documents_donnes")).first_selected_option.text,
                         "sur toute l'année")
        coches[0].find_element(By.TAG_NAME, "input").click()
        Enregistrer("Refaire les exercices de la fiche")
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
        self.assertEqual(appels.count("UploadFichier"), envois)
        self.assertIn("ListeDocumentsJoints", appels)
        self.assertEqual(self.ErreursScripts(), [])

        self.Connecter(serveur, "eleve")
        self.Onglet(17)
        liens = Attendre(lambda: [l for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_documents_joints_travaux a")
                                  if l.text == "Fiche de révision.pdf" and l.get_attribute("href")],
                         "le document joint ne s'affiche pas : " + self.Diagnostic())
        self.assertEqual(len(liens), 2, self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])


    # The news read and answered: a family's questionnaires, a reader's "I have read it".

    # A server whose base gives 4A's families three questionnaires beside the class's news item: a
    # free answer of 200 characters at most, a yes or no, and workshops of which several may be
    # chosen; started for the lot whose cases ask for it.
    @classmethod
    def ServeurQuestionnaires(cls):
        if getattr(cls, "questionnaires", None) is None:
            cls.questionnaires = Serveur(cls.racine, "questionnaires", False, cls.processus,
                                         ["--base-demo-questionnaires"])
        return cls.questionnaires

    # The items of the page (of the home page's news block with accueil), each its title and the
    # form that it carries.
    def SectionActualite(self, titre, accueil=False):
        selecteur = "#id_accueil_Actualites .Actualite" if accueil else "#id_page .Section.Actualite"
        for section in self.navigateur.find_elements(By.CSS_SELECTOR, selecteur):
            if section.find_element(By.CSS_SELECTOR, ".TitreActualite").text == titre:
                return section
        return None

    # Clicks the item's button of that text (the entry's data changed by the script modifier
    # before it goes, when given) and waits for the page read again; the texts of its messages.
    def ValiderActualite(self, titre, bouton, entree, accueil=False, modifier=None):
        if modifier is not None:
            self.navigateur.execute_script(
                "var entree = arguments[0], modifier = new Function('d', arguments[1]);"
                "var origine = GEspace.dialogue.Appeler.bind(GEspace.dialogue);"
                "GEspace.dialogue.Appeler = function (n, p) {"
                " if (n === entree) modifier(p.donnees);"
                " return origine.apply(null, arguments); };", entree, modifier)
        section = self.SectionActualite(titre, accueil)
        self.assertIsNotNone(section, self.Diagnostic())
        avant = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count(entree)
        [b for b in section.find_elements(By.TAG_NAME, "button") if b.text == bouton][0].click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count(entree) > avant,
                 "la saisie %s n'est pas envoyée" % entree)
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # The family's answers as the news tab shows them: each questionnaire's text or ticked
    # choices, and its button's text.
    def ReponsesActualites(self):
        reponses = {}
        for section in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Section.Actualite"):
            titre = section.find_element(By.CSS_SELECTOR, ".TitreActualite").text
            textes = [t.get_attribute("value") for t in section.find_elements(By.TAG_NAME, "textarea")]
            choix = [c.find_element(By.XPATH, "..").text.strip()
                     for c in section.find_elements(By.CSS_SELECTOR, "input") if c.is_selected()]
            boutons = [b.text for b in section.find_elements(By.TAG_NAME, "button")]
            reponses[titre] = (textes + choix, boutons)
        return reponses

    # Léa's father answers the free question and chooses two workshops from the news tab: each
    # entry reads the page again, which shows his answers to change, in a new session too; the
    # data server took them.
    def test_la_famille_repond_aux_questionnaires(self):
        serveur = self.ServeurQuestionnaires()
        self.Connecter(serveur, "parent")
        self.Onglet(8)
        self.assertEqual(self.ErreursScripts(), [])
        reponses = self.ReponsesActualites()
        self.assertEqual(reponses["Sortie au musée"], ([""], ["Valider la réponse"]), self.Diagnostic())
        self.assertEqual(reponses["Ateliers du jeudi"], ([], ["Valider la réponse"]))
        self.assertEqual(reponses["Réunion parents-professeurs"][1], ["J'ai pris connaissance de cette information"])
        self.SectionActualite("Sortie au musée").find_element(By.TAG_NAME, "textarea").send_keys("Une belle visite")
        self.assertNotIn("Erreur", self.ValiderActualite("Sortie au musée", "Valider la réponse", "SaisieActualites"))
        section = self.SectionActualite("Ateliers du jeudi")
        for libelle in ("Théâtre", "Chorale"):
            [c for c in section.find_elements(By.CSS_SELECTOR, "label.ChoixReponse") if c.text.strip() == libelle][0].click()
        self.assertNotIn("Erreur", self.ValiderActualite("Ateliers du jeudi", "Valider la réponse", "SaisieActualites"))
        attendu = {"Sortie au musée": (["Une belle visite"], ["Valider la modification"]),
                   "Ateliers du jeudi": (["Théâtre", "Chorale"], ["Valider la modification"])}
        for relue in ("page", "session"):
            with self.subTest(relue=relue):
                if relue == "session":
                    self.Connecter(serveur, "parent")
                    self.Onglet(8)
                reponses = self.ReponsesActualites()
                self.assertEqual({t: reponses[t] for t in attendu}, attendu, self.Diagnostic())
        self.Capture("parent-questionnaires.png")
        journal = serveur.journal_donnees.read_text(errors="replace")
        self.assertEqual(journal.count("\nACTUALITES 1"), 2, journal[-2000:])

    # An answer longer than the question allows, sent past the page's own limit, is refused by
    # the data server: the page says so and the family's answer stays as it was.
    def test_une_reponse_trop_longue_est_refusee(self):
        serveur = self.ServeurQuestionnaires()
        self.Connecter(serveur, "parent")
        self.Onglet(8)
        avant = self.ReponsesActualites()["Sortie au musée"][0]
        self.SectionActualite("Sortie au musée").find_element(By.TAG_NAME, "textarea").send_keys("Trop long")
        message = self.ValiderActualite("Sortie au musée", self.ReponsesActualites()["Sortie au musée"][1][0],
                                        "SaisieActualites", modifier="d.Reponse.Texte = 'x'.repeat(201);")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(serveur, "parent")
        self.Onglet(8)
        self.assertEqual(self.ReponsesActualites()["Sortie au musée"][0], avant, self.Diagnostic())

    # Léa says from her home page that she has read her class's news item: it leaves her home
    # page, in a new session too, and stays on her news tab; the family answers the yes or no
    # from its own home page, which then no longer shows it.
    def test_les_actualites_lues_quittent_l_accueil(self):
        serveur = self.ServeurQuestionnaires()
        self.Connecter(serveur, "eleve")
        self.Onglet(7)
        self.assertEqual(self.ErreursScripts(), [])
        message = self.ValiderActualite("Réunion parents-professeurs", "J'ai pris connaissance de cette information",
                                        "SaisieAccueil", accueil=True)
        self.assertNotIn("Erreur", message, self.Diagnostic())
        for relue in ("page", "session"):
            with self.subTest(relue=relue):
                if relue == "session":
                    self.Connecter(serveur, "eleve")
                    self.Onglet(7)
                self.assertIsNone(self.SectionActualite("Réunion parents-professeurs", True), self.Diagnostic())
        self.Onglet(8)
        self.assertIsNotNone(self.SectionActualite("Réunion parents-professeurs"), self.Diagnostic())
        self.Connecter(serveur, "parent")
        self.Onglet(7)
        section = self.SectionActualite("Voyage en Espagne", True)
        self.assertIsNotNone(section, self.Diagnostic())
        self.assertEqual(section.find_elements(By.CSS_SELECTOR, "input"), [])
        section.find_element(By.XPATH, ".//button[text()='Saisir une réponse']").click()
        [c for c in section.find_elements(By.CSS_SELECTOR, "label.ChoixReponse") if c.text.strip() == "Oui"][0].click()
        self.assertNotIn("Erreur", self.ValiderActualite("Voyage en Espagne", "Valider la réponse", "SaisieAccueil",
                                                         accueil=True), self.Diagnostic())
        self.assertIsNone(self.SectionActualite("Voyage en Espagne", True), self.Diagnostic())
        self.Onglet(8)
        self.assertEqual(self.ReponsesActualites()["Voyage en Espagne"], (["Oui"], ["Valider la modification"]))
        self.Capture("parent-accueil-questionnaire.png")

    # An entry of the home page that names no item of the school is refused: the page says so,
    # and the item stays on the family's home page.
    def test_une_lecture_d_actualite_inconnue_est_refusee(self):
        serveur = self.ServeurQuestionnaires()
        self.Connecter(serveur, "parent")
        self.Onglet(7)
        self.assertEqual(self.ErreursScripts(), [])
        message = self.ValiderActualite("Réunion parents-professeurs", "J'ai pris connaissance de cette information",
                                        "SaisieAccueil", accueil=True, modifier="d.Actualite.N = 'inconnu';")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(serveur, "parent")
        self.Onglet(7)
        self.assertIsNotNone(self.SectionActualite("Réunion parents-professeurs", True), self.Diagnostic())

    # The school life's memos about a pupil, on her sheet from the call sheet.

    # The teacher opens Léa's sheet from the call sheet: under it, the memo the school life
    # shows her teachers, of today, in words; the memo kept for the school life does not show.
    def test_la_fiche_de_l_eleve_montre_ses_memos_en_alerte(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_feuille_appel .FicheEleve").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        aujourdhui = horloge_essai.Aujourdhui().strftime("%d/%m/%Y")
        self.assertEqual(self.Lignes("#id_fiche_eleve_memos .MemoEleve"),
                         [[aujourdhui, "Lunettes cassées : la placer au premier rang"]], self.Diagnostic())
        appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "ListeMemosEleves"]
        self.assertEqual(appels, [29])
        self.Capture("professeur-memos-eleve.png")

    # Léa's father asking her memos from his own space is refused by the server: the memos are
    # her teachers' alone.
    def test_les_memos_d_un_eleve_sont_refuses_aux_parents(self):
        self.Connecter(self.http, "parent")
        resultat = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var lea = GElementSignature(GEspace.membre);
            var appel = { _Signature_: { membre: lea, onglet: GEspace.ongletCourant },
                          donnees: { eleve: lea, date: { _T: GTypeDateTime, V: arguments[0] } } };
            GEspace.dialogue.Appeler("ListeMemosEleves", appel).then(function (r) {
              fin({ erreur: GErreurReponse(r), memos: GDonneesReponse(r).listeMemosEleves || null });
            }, function (e) { fin({ erreur: String(e && e.message || e), memos: null }); });
        """, horloge_essai.Aujourdhui().strftime("%d/%m/%Y"))
        self.assertTrue(resultat["erreur"], resultat)
        self.assertIsNone(resultat["memos"], resultat)

    # The pupil's quiz tab: the runs she has to answer, a run's questions answered with the
    # controls of their kind, her answers read back; the answer refused to those it is not for.

    # Léa's quiz tab opened on the run of that quiz and subject, started when she had not
    # started it; the run's row of the tab's list.
    def OuvrirExecutionQCM(self, exercice="Fractions égales", matiere="Français"):
        self.Onglet(87)
        self.assertEqual(self.ErreursScripts(), [])
        lignes = self.Lignes("#id_executions_qcm .ExecutionQCM")
        rangs = [i for i, l in enumerate(lignes) if l[:2] == [exercice, matiere]]
        self.assertEqual(len(rangs), 1, (lignes, self.Diagnostic()))
        self.navigateur.find_element(By.ID, "id_repondre_qcm_%d" % rangs[0]).click()
        self.AttendrePage()
        if self.navigateur.find_elements(By.ID, "id_commencer_qcm"):
            self.navigateur.find_element(By.ID, "id_commencer_qcm").click()
        Attendre(lambda: len(self.navigateur.find_elements(By.CSS_SELECTOR, ".QuestionQCM")) == 3,
                 "les questions ne s'affichent pas : " + self.Message())
        self.AttendrePage()
        return lignes[rangs[0]]

    # The answer shown in the controls of the question at that place: the labels of the choices
    # ticked, or the texts of its fields.
    def ReponseAffichee(self, indice):
        return self.Espace("""Array.prototype.map.call(document.querySelectorAll(
            '#id_reponse_qcm_%d input, #id_reponse_qcm_%d textarea, #id_reponse_qcm_%d select'),
            function (c) { return c.type === 'radio' || c.type === 'checkbox'
                ? (c.checked ? document.querySelector('label[for="' + c.id + '"]').textContent : null) : c.value; })
            .filter(function (v) { return v !== null; })""" % (indice, indice, indice))

    # Léa reads the run's settings in words, answers each question with the controls of its kind
    # (one choice, two choices, a typed fraction), sends each answer, which the page says saved
    # once the server gives it back, and finds them again in a new session.
    def test_lea_repond_a_l_exercice_depuis_son_onglet_des_qcm(self):
        self.Connecter(self.http, "eleve")
        ligne = self.OuvrirExecutionQCM()
        self.assertEqual(ligne[2:4], ["4A", "3"], ligne)
        self.assertRegex(ligne[4], r"^\d\d/\d\d/\d{4}$", ligne)
        reglages = {l.find_element(By.TAG_NAME, "th").text: l.find_element(By.TAG_NAME, "td").text
                    for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_presentation_qcm tr")}
        self.assertEqual({c: reglages.get(c) for c in ("Questions", "Durée", "Navigation", "Corrigé")},
                         {"Questions": "3", "Durée": "illimitée", "Navigation": "Retour à la question précédente",
                          "Corrigé": "Corrigé à la fin"}, reglages)
        legendes = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, ".QuestionQCM legend")]
        self.assertEqual(legendes, ["Question 1/3 - Moitié", "Question 2/3 - Tiers", "Question 3/3 - Somme"])
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_question_qcm_2 .EnonceQCM").text,
                         "Combien font 1/4 + 1/4 ? (une fraction simplifiée)")
        # Each kind its controls: one choice among three, any of three, a text.
        controles = [[c.get_attribute("type") for c in self.navigateur.find_elements(
            By.CSS_SELECTOR, "#id_reponse_qcm_%d input" % i)] for i in range(3)]
        self.assertEqual(controles, [["radio"] * 3, ["checkbox"] * 3, ["text"]])
        envois = [(0, ["1/3"]), (1, ["3/9", "3/6"]), (2, ["2/4"])]
        for indice, valeurs in envois:
            with self.subTest(indice=indice):
                if indice < 2:
                    for champ in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_reponse_qcm_%d input" % indice):
                        libelle = self.navigateur.find_element(By.CSS_SELECTOR, "label[for='%s']" % champ.get_attribute("id")).text
                        if champ.is_selected() != (libelle in valeurs):
                            champ.click()
                else:
                    champ = self.navigateur.find_element(By.CSS_SELECTOR, "#id_reponse_qcm_2 input")
                    champ.clear()
                    champ.send_keys(valeurs[0])
                envoyes = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieQCMReponses")
                self.navigateur.find_element(By.ID, "id_valider_qcm_%d" % indice).click()
                Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieQCMReponses") > envoyes,
                         "la réponse n'est pas envoyée")
                self.AttendrePage()
                self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text,
                                 "Réponse enregistrée", self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])
        self.Capture("eleve-qcm-reponses.png")
        # A new session finds the run started and her answers chosen.
        self.Connecter(self.http, "eleve")
        self.OuvrirExecutionQCM()
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_commencer_qcm"), [])
        for indice, valeurs in envois:
            with self.subTest(relue=indice):
                self.assertEqual(self.ReponseAffichee(indice), valeurs, self.Diagnostic())
                self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text,
                                 "Réponse enregistrée")
        appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal")
                  if a["nom"] in ("PageQCMReponse", "ListeQCMQuestions")]
        self.assertTrue(appels and set(appels) == {87}, appels)
        self.assertEqual(self.ErreursScripts(), [])

    # The lines of the data server's journal that say how it took the quiz answers.
    def EntreesQCM(self, serveur):
        texte = serveur.journal_donnees.read_text(errors="replace") if serveur.journal_donnees.exists() else ""
        return [l for l in texte.splitlines() if l.startswith("QCM REPONSES")]

    # An answer to Léa's run sent by an edited request, as her page sends it, from a space it is
    # not for: the father's space refuses the request and ends the session; Hugo, a pupil of no
    # class, has his taken by nobody. The data server receives neither as Léa's, and her run
    # keeps her answers.
    def test_la_reponse_a_l_exercice_de_lea_est_refusee_a_son_pere_et_a_un_autre_eleve(self):
        serveur = self.ServeurDeuxEnfants()
        self.Connecter(serveur, "eleve")
        # The run as her home page names it.
        accueil = self.AppelEleve("PageAccueil", {}, 87)
        self.assertIn("reponse", accueil, accueil)
        executions = accueil["reponse"]["donnees"]["listeExecutionsQCM"]
        executions = executions.get("V") if isinstance(executions, dict) else executions
        self.assertEqual(len(executions), 1, executions)
        reference = {"N": executions[0]["N"], "G": 56}
        saisie = {"executionQCM": reference, "indiceQuestion": 0, "reponse": ["1"]}
        depart = self.AppelEleve("SaisieQCMReponses", {"executionQCM": reference}, 87)
        self.assertIn("reponse", depart, depart)
        avant = self.EntreesQCM(serveur)
        cas = [("parent", COMPTES["parent"]), ("hugo", ("hugo.martin", "Demo8"))]
        for nom, compte in cas:
            with self.subTest(compte=nom):
                self.Ouvrir(serveur, "parent" if nom == "parent" else "eleve")
                self.SeConnecter(*compte)
                self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
                self.AttendrePage()
                envoi = self.AppelEleve("SaisieQCMReponses", saisie, 87)
                if nom == "parent":
                    # The space refuses the request before it reaches the data server.
                    self.assertEqual(envoi.get("erreur", [None])[0], 4, envoi)
                    self.assertEqual(self.EntreesQCM(serveur), avant)
                else:
                    Attendre(lambda: len(self.EntreesQCM(serveur)) > len(avant), "la réponse n'atteint pas le serveur de données")
                    self.assertEqual(self.EntreesQCM(serveur)[len(avant):], ["QCM REPONSES REFUSE"], envoi)
        # Léa's run holds none of them.
        self.Connecter(serveur, "eleve")
        self.OuvrirExecutionQCM()
        self.assertEqual(self.ReponseAffichee(0), [], self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_0").text, "")


    # The server whose second quiz, "Nombres décimaux", is run on 4A's maths assessment: half an
    # hour, no going back, each answer corrected.
    @classmethod
    def ServeurQCMCorrige(cls):
        if getattr(cls, "qcm_corrige", None) is None:
            cls.qcm_corrige = Serveur(cls.racine, "qcm-corrige", False, cls.processus,
                                      ["--base-demo-qcm-corrige-par-question"])
        return cls.qcm_corrige

    # The run says its half hour and that she may not go back; each answer (a choice, a matching
    # by lists, a number typed) comes back corrected, and a question answered can no longer be
    # changed, in this session or the next.
    def test_un_exercice_sans_retour_corrige_chaque_reponse_et_la_garde(self):
        self.Connecter(self.ServeurQCMCorrige(), "eleve")
        self.OuvrirExecutionQCM("Nombres décimaux", "MATHEMATIQUES")
        reglages = {l.find_element(By.TAG_NAME, "th").text: l.find_element(By.TAG_NAME, "td").text
                    for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_presentation_qcm tr")}
        self.assertEqual({c: reglages.get(c) for c in ("Durée", "Navigation", "Corrigé")},
                         {"Durée": "limitée à 30 minutes", "Navigation": "Sans retour à la question précédente",
                          "Corrigé": "Corrigé à chaque question"}, reglages)
        self.navigateur.find_element(By.ID, "id_reponse_qcm_0_1").click()
        self.navigateur.find_element(By.ID, "id_valider_qcm_0").click()
        Attendre(lambda: self.navigateur.find_elements(By.ID, "id_corrige_qcm_0"),
                 "la réponse n'est pas corrigée : " + self.Message())
        self.AttendrePage()
        self.assertEqual(self.Lignes("#id_corrige_qcm_0 .CorrigeQCM"),
                         [["1/2", "Bonne réponse", ""], ["1/3", "Mauvaise réponse", ""], ["2/3", "Mauvaise réponse", ""]])
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_correction_qcm_0 .ReponsesDonneesQCM").text,
                         "Vos réponses : 1/3")
        # The matching's lists offer every decimal; the number is typed, as a short answer's text.
        selects = [Select(c) for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_reponse_qcm_1 select")]
        libelles = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_reponse_qcm_1 label")]
        self.assertEqual(libelles, ["1/2", "1/4", "3/4"])
        self.assertEqual([[o.text for o in c.options] for c in selects], [["Choisir", "0,25", "0,5", "0,75"]] * 3)
        for choix, decimal in zip(selects, ["0,5", "0,25", "0,75"]):
            choix.select_by_visible_text(decimal)
        nombre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_reponse_qcm_2 input")
        self.assertEqual(nombre.get_attribute("type"), "text")
        nombre.send_keys("12")
        for indice in (1, 2):
            self.navigateur.find_element(By.ID, "id_valider_qcm_%d" % indice).click()
            Attendre(lambda: self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text.startswith("Réponse"),
                     "la réponse %d n'est pas dite : %s" % (indice, self.Message()))
            self.AttendrePage()
            self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text.splitlines()[0],
                             "Réponse enregistrée", self.Diagnostic())
        self.assertEqual(self.Lignes("#id_corrige_qcm_1 .CorrigeQCM"),
                         [["1/2", "0,5", ""], ["1/4", "0,25", ""], ["3/4", "0,75", ""]])
        self.Capture("eleve-qcm-corrige.png")
        envois = [(0, ["1/3"]), (1, ["0,5", "0,25", "0,75"]), (2, ["12"])]
        for session in ("même session", "nouvelle session"):
            with self.subTest(session=session):
                if session == "nouvelle session":
                    self.Connecter(self.ServeurQCMCorrige(), "eleve")
                    self.OuvrirExecutionQCM("Nombres décimaux", "MATHEMATIQUES")
                for indice, valeurs in envois:
                    self.assertEqual(self.ReponseAffichee(indice), valeurs, self.Diagnostic())
                    self.assertTrue(all(not c.is_enabled() for c in self.navigateur.find_elements(
                        By.CSS_SELECTOR, "#id_reponse_qcm_%d input, #id_reponse_qcm_%d select" % (indice, indice))))
                    self.assertEqual(self.navigateur.find_elements(By.ID, "id_valider_qcm_%d" % indice), [])
        self.assertEqual(self.ErreursScripts(), [])


    # The families' orientation requests, on the requests tab of Léa's father.

    # The choice of that field ("orientation", "specialite", "etablissement") of the request of
    # that rank.
    def ChoixDemandeOrientation(self, rang, champ):
        return Select(self.navigateur.find_element(By.ID, "id_%s_demande_%d" % (champ, rang)))

    # The rows of the requests that the tab shows.
    def DemandesOrientation(self):
        return self.Lignes("#id_demandes_orientation .DemandeOrientation")

    # Sends the requests as the form stands and waits for the tab read again (or the refusal);
    # the count of the tab's reads before, and the texts of the page's messages.
    def EnregistrerDemandesOrientation(self):
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageOrientations")
        envois = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieOrientations")
        self.navigateur.find_element(By.ID, "id_enregistrer_orientations").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieOrientations") > envois,
                 "les demandes ne sont pas envoyées")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return lectures, self.Message()

    # Léa's requests taken back, from a new session of her father.
    def EffacerDemandesOrientation(self):
        self.Connecter(self.http, "parent")
        self.Onglet(15)
        for rang in (1, 2):
            self.ChoixDemandeOrientation(rang, "orientation").select_by_visible_text("Aucune orientation")
        _, message = self.EnregistrerDemandesOrientation()
        self.assertNotIn("Erreur", message, self.Diagnostic())
        self.assertEqual(self.DemandesOrientation(), [])

    # The father ranks CAP in cooking at LYCEE HUGO, with a word, before 2GT: the school takes
    # both, and the tab read again, then in a new session, shows them as requested and the form
    # as he left it.
    def test_le_parent_demande_une_orientation(self):
        self.Connecter(self.http, "parent")
        self.Onglet(15)
        try:
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual([o.text for o in self.ChoixDemandeOrientation(1, "orientation").options],
                             ["Aucune orientation", "2GT", "CAP"], self.Diagnostic())
            self.assertEqual(self.ChoixDemandeOrientation(2, "orientation").first_selected_option.text, "Aucune orientation")
            self.assertEqual(self.DemandesOrientation(), [])
            self.ChoixDemandeOrientation(1, "orientation").select_by_visible_text("CAP")
            self.assertEqual([o.text for o in self.ChoixDemandeOrientation(1, "specialite").options],
                             ["Aucune spécialité", "CUISINE"])
            self.ChoixDemandeOrientation(1, "specialite").select_by_visible_text("CUISINE")
            etablissements = [o.text for o in self.ChoixDemandeOrientation(1, "etablissement").options]
            self.assertEqual(len(etablissements), 2, etablissements)
            self.assertTrue(etablissements[1].startswith("LYCEE HUGO"), etablissements)
            self.ChoixDemandeOrientation(1, "etablissement").select_by_index(1)
            self.navigateur.find_element(By.ID, "id_commentaire_demande_1").send_keys("Il aime cuisiner.")
            self.ChoixDemandeOrientation(2, "orientation").select_by_visible_text("2GT")
            lectures, message = self.EnregistrerDemandesOrientation()
            self.assertNotIn("Erreur", message, self.Diagnostic())
            appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
            self.assertEqual(appels.count("PageOrientations"), lectures + 1, self.Diagnostic())
            with open(self.journal_donnees, encoding="utf-8") as journal:
                self.assertIn("ORIENTATIONS 2", journal.read().splitlines())
            for lecture in ("relue", "nouvelle session"):
                with self.subTest(lecture=lecture):
                    if lecture == "nouvelle session":
                        self.Connecter(self.http, "parent")
                        self.Onglet(15)
                    demandes = self.DemandesOrientation()
                    self.assertEqual([d[:3] for d in demandes], [["1", "CAP", "CUISINE"], ["2", "2GT", ""]], self.Diagnostic())
                    self.assertTrue(demandes[0][4].startswith("LYCEE HUGO"), demandes)
                    self.assertEqual(demandes[0][5], "Il aime cuisiner.")
                    self.assertEqual(self.ChoixDemandeOrientation(1, "orientation").first_selected_option.text, "CAP")
                    self.assertEqual(self.ChoixDemandeOrientation(1, "specialite").first_selected_option.text, "CUISINE")
                    self.assertTrue(self.ChoixDemandeOrientation(1, "etablissement").first_selected_option.text
                                    .startswith("LYCEE HUGO"))
                    self.assertEqual(self.navigateur.find_element(By.ID, "id_commentaire_demande_1").get_attribute("value"),
                                     "Il aime cuisiner.")
                    self.assertEqual(self.ChoixDemandeOrientation(2, "orientation").first_selected_option.text, "2GT")
            self.Capture("parent-demandes-orientation.png")
        finally:
            self.EffacerDemandesOrientation()

    # Choices edited in the page before they are sent, outside the school's list or not going
    # with the orientation chosen, are refused by the school, and requests sent for a pupil the
    # father does not follow by the server: the page says so under its title and Léa keeps no
    # request.
    def test_une_demande_d_orientation_hors_liste_est_refusee(self):
        refus_du_serveur_de_donnees = "La saisie n'a pas été enregistrée."
        cas = {
            "orientation inconnue": ("(function (c) { c.options[c.selectedIndex].value = 'inconnu'; })"
                                     "(document.getElementById('id_orientation_demande_1'))", refus_du_serveur_de_donnees),
            # CUISINE, CAP's speciality, offered under 2GT.
            "spécialité d'une autre orientation": (
                "(function (o, s) { var cuisine = s.options[1].value; o.value = o.options[1].value;"
                " o.onchange(); s = document.getElementById('id_specialite_demande_1');"
                " var option = document.createElement('option'); option.value = cuisine; option.textContent = 'CUISINE';"
                " s.appendChild(option); s.value = cuisine; })"
                "(document.getElementById('id_orientation_demande_1'), document.getElementById('id_specialite_demande_1'))",
                refus_du_serveur_de_donnees),
            # The requests sent for a pupil the father does not follow.
            "élève d'une autre famille": (
                "(function (d) { var appeler = d.Appeler; d.Appeler = function (aNom, aAppel) {"
                " if (aNom === 'SaisieOrientations') aAppel._Signature_.membre = {N: 'inconnu', G: 4};"
                " return appeler.apply(this, arguments); }; })(GEspace.dialogue)",
                "Vos droits sont insuffisants pour effectuer cette opération."),
        }
        try:
            for nom, (edition, raison) in cas.items():
                with self.subTest(cas=nom):
                    self.Connecter(self.http, "parent")
                    self.Onglet(15)
                    self.ChoixDemandeOrientation(1, "orientation").select_by_visible_text("CAP")
                    self.Espace(edition)
                    _, message = self.EnregistrerDemandesOrientation()
                    self.assertIn("Erreur", message, self.Diagnostic())
                    self.assertIn(raison, message)
                    self.Connecter(self.http, "parent")
                    self.Onglet(15)
                    self.assertEqual(self.DemandesOrientation(), [], self.Diagnostic())
                    self.assertEqual(self.ChoixDemandeOrientation(1, "orientation").first_selected_option.text,
                                     "Aucune orientation")
            with open(self.journal_donnees, encoding="utf-8") as journal:
                self.assertGreaterEqual(journal.read().splitlines().count("ORIENTATIONS REFUSE"), 2)
        finally:
            self.EffacerDemandesOrientation()


    # The families' reasons for a lateness, on the school-life tab of Léa's father.

    # A server whose base publishes the pupils' lateness to the families, whose parents give their
    # reasons; started for the lot whose cases ask for it.
    @classmethod
    def ServeurRetardsParents(cls):
        if getattr(cls, "retards_parents", None) is None:
            cls.retards_parents = Serveur(cls.racine, "retards-parents", False, cls.processus,
                                          ["--base-demo-retards-parents"])
        return cls.retards_parents

    def ChoixMotifRetardParent(self):
        return Select(self.navigateur.find_element(By.ID, "id_motif_retard_parent_0"))

    # Chooses the reason of Léa's lateness (the option's value replaced by valeur when given),
    # sends it and waits for the tab read again or the refusal; the texts of the page's messages.
    def DonnerMotifRetardParent(self, motif, valeur=None):
        self.ChoixMotifRetardParent().select_by_visible_text(motif)
        if valeur is not None:
            self.Espace("(function (c) { c.options[c.selectedIndex].value = %s; })"
                        "(document.getElementById('id_motif_retard_parent_0'))" % json.dumps(valeur))
        envois = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieVieScolaire")
        self.navigateur.find_element(By.ID, "id_enregistrer_motif_retard_parent_0").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieVieScolaire") > envois,
                 "la raison du retard n'est pas envoyée")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # The father gives the reason of Léa's lateness among the school's lateness reasons: the
    # school takes it, and the tab read again, then in a new session, shows it chosen and waiting
    # for the school-life staff; his daughter's own tab offers no such choice.
    def test_le_parent_donne_la_raison_d_un_retard(self):
        serveur = self.ServeurRetardsParents()
        self.Connecter(serveur, "parent")
        self.Onglet(19)
        self.assertEqual(self.ErreursScripts(), [])
        etiquette = self.navigateur.find_element(By.CSS_SELECTOR, "#id_retard_motif_parent_0 label").text
        self.assertTrue(etiquette.startswith("Retard du "), self.Diagnostic())
        self.assertIn("Transport en commun", [o.text for o in self.ChoixMotifRetardParent().options])
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PagePresence")
        message = self.DonnerMotifRetardParent("Transport en commun")
        self.assertNotIn("Erreur", message, self.Diagnostic())
        self.assertEqual([a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PagePresence"), lectures + 1)
        with open(serveur.journal_donnees, encoding="utf-8") as journal:
            self.assertIn("VIE SCOLAIRE 1", journal.read().splitlines())
        for lecture in ("relue", "nouvelle session"):
            with self.subTest(lecture=lecture):
                if lecture == "nouvelle session":
                    self.Connecter(serveur, "parent")
                    self.Onglet(19)
                self.assertEqual(self.ChoixMotifRetardParent().first_selected_option.text, "Transport en commun",
                                 self.Diagnostic())
                self.assertEqual(self.navigateur.find_element(
                    By.CSS_SELECTOR, "#id_retard_motif_parent_0 .EtatMotifParent").text,
                    "En attente d'acceptation par la vie scolaire")
        self.Capture("parent-raison-retard.png")
        self.Connecter(serveur, "eleve")
        self.Onglet(19)
        self.assertTrue([l for l in self.Lignes("#id_vie_scolaire .EvenementVieScolaire") if l[0] == "Retard"],
                        self.Diagnostic())
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, ".MotifParent"), [])

    # A reason edited in the page before it is sent, none of the school's, is refused: the page
    # says so under its title and the lateness keeps the reason it had.
    def test_une_raison_de_retard_inconnue_est_refusee(self):
        serveur = self.ServeurRetardsParents()
        self.Connecter(serveur, "parent")
        self.Onglet(19)
        avant = self.ChoixMotifRetardParent().first_selected_option.text
        message = self.DonnerMotifRetardParent("Transport en commun", "inconnu")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(serveur, "parent")
        self.Onglet(19)
        self.assertEqual(self.ChoixMotifRetardParent().first_selected_option.text, avant, self.Diagnostic())
        with open(serveur.journal_donnees, encoding="utf-8") as journal:
            self.assertIn("VIE SCOLAIRE REFUSE", journal.read().splitlines())


    # A child's password given by her parent, on the child's account tab.

    # Types the child's new password and its confirmation, sends them and waits for the answer;
    # the form's message.
    def ChangerMotDePasseEnfant(self, nouveau, confirmation=None):
        for champ, valeur in (("id_nouveau_mdp_enfant", nouveau),
                              ("id_confirmation_mdp_enfant", nouveau if confirmation is None else confirmation)):
            element = self.navigateur.find_element(By.ID, champ)
            element.clear()
            element.send_keys(valeur)
        self.navigateur.execute_script("document.getElementById('id_message_mdp_enfant').textContent = '';")
        self.navigateur.find_element(By.ID, "id_changer_mdp_enfant").click()
        return Attendre(lambda: self.navigateur.execute_script(
            "var m = document.getElementById('id_message_mdp_enfant') || document.querySelector('#id_page .Message.erreur');"
            " return m && m.textContent.trim();"), "le changement du mot de passe de l'enfant ne répond pas")

    # Léa's father gives her a new password: refused while it breaks the school's rules or names
    # a pupil who is not his, then taken; her account tab, read again and in a new session, shows
    # it, and she logs in with it and no longer with the old one. On programs of their own: the
    # other cases log in with her demonstration password.
    def test_le_parent_change_le_mot_de_passe_de_son_enfant(self):
        identifiant, ancien = COMPTES["eleve"]
        nouveau = "Enfant2Demo"
        processus = []
        try:
            serveur = Serveur(self.racine, "mot-de-passe-enfant", False, processus)
            self.Connecter(serveur, "parent")
            self.Onglet(22)
            self.assertEqual(self.ErreursScripts(), [])
            self.assertRegex(self.navigateur.find_element(By.ID, "id_regles_mdp_enfant").text, r"^De \d+ à 32 caractères")
            self.assertEqual(self.ChangerMotDePasseEnfant("a1"), "La longueur du nouveau mot de passe n'est pas admise.")
            self.assertEqual(self.ChangerMotDePasseEnfant(nouveau, "Autre"),
                             "La confirmation ne reprend pas le nouveau mot de passe.")
            # The request edited to name a pupil the father does not follow.
            self.Espace("(function (d) { var appeler = d.Appeler; d.Appeler = function (aNom, aAppel) {"
                        " if (aNom === 'SaisieMotDePasseEleve') aAppel._Signature_.membre = {N: 'inconnu', G: 4};"
                        " return appeler.apply(this, arguments); }; })(GEspace.dialogue)")
            self.assertEqual(self.ChangerMotDePasseEnfant(nouveau), "Vos droits sont insuffisants pour effectuer cette opération.",
                             self.Diagnostic())
            self.assertEqual(serveur.journal_donnees.read_text(errors="replace").count("MOT DE PASSE MODIFIE"), 0)
            self.Connecter(serveur, "parent")
            self.Onglet(22)
            self.assertEqual(self.Lignes("#id_compte_eleve tbody tr")[1], ["Mot de passe", ancien], self.Diagnostic())
            self.assertEqual(self.ChangerMotDePasseEnfant(nouveau), "Le mot de passe de l'enfant a été modifié.",
                             self.Diagnostic())
            self.assertEqual(serveur.journal_donnees.read_text(errors="replace").count("MOT DE PASSE MODIFIE"), 1)
            for lecture in ("relue", "nouvelle session"):
                with self.subTest(lecture=lecture):
                    if lecture == "nouvelle session":
                        self.Connecter(serveur, "parent")
                        self.Onglet(22)
                    self.assertEqual(self.Lignes("#id_compte_eleve tbody tr"),
                                     [["Identifiant de connexion", identifiant], ["Mot de passe", nouveau]], self.Diagnostic())
            self.assertEqual(self.ErreursScripts(), [])
            self.Capture("parent-mot-de-passe-enfant.png")
            self.Ouvrir(serveur, "eleve")
            self.SeConnecter(identifiant, ancien)
            self.assertIn("incorrect", self.AttendreConnexion())
            self.Ouvrir(serveur, "eleve")
            self.SeConnecter(identifiant, nouveau)
            self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()



    # The meetings' unavailabilities and wishes, entered by the parent and the teacher.

    # The meeting tab's session that is named so, chosen in the page's list; the tab read again.
    def SessionRencontre(self, libelle):
        choix = Select(self.navigateur.find_element(By.ID, "id_session_rencontre"))
        libelles = [o.text for o in choix.options]
        rang = [i for i, l in enumerate(libelles) if l.startswith(libelle + " du ")]
        self.assertEqual(len(rang), 1, libelles)
        navigations = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("Navigation")
        choix.select_by_index(rang[0])
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("Navigation") > navigations,
                 "la session n'est pas lue")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertTrue(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitreSection").text
                        .startswith(libelle + " du "), self.Diagnostic())

    # Presses that button of the tab's form and waits for the write and the tab read again; the
    # texts of the page's messages.
    def EnregistrerRencontre(self, bouton, requete):
        self.navigateur.find_element(By.ID, bouton).click()
        Attendre(lambda: requete in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "la saisie n'est pas envoyée")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # The slots of the unavailabilities' form, each with whether it is ticked.
    def PlacesCochees(self):
        return [(c.text, c.find_element(By.TAG_NAME, "input").is_selected())
                for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_indisponibilites label")]

    def CocherPlaces(self, heures):
        for case in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_indisponibilites label"):
            if (case.text in heures) != case.find_element(By.TAG_NAME, "input").is_selected():
                case.find_element(By.TAG_NAME, "input").click()

    # The teacher cannot come at 17:10 nor at 17:45 of the 4e evening: the tab read again, then in
    # a new session, shows it. The parent's tab shows his own and the session's only.
    def test_le_professeur_donne_ses_indisponibilites_de_rencontre(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(91)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertRegex(self.navigateur.find_element(By.ID, "id_fenetre_saisie_rencontre").text,
                         r"^Les indisponibilités de cette session pourront être saisies jusqu'au \d\d/\d\d/\d{4}$")
        # Every slot but the session's closed one, free at first.
        self.assertEqual(self.PlacesCochees(), [("17:%02d" % m, False) for m in range(0, 55, 5)], self.Diagnostic())
        self.CocherPlaces({"17:10", "17:45"})
        message = self.EnregistrerRencontre("id_enregistrer_indisponibilites", "SaisieRencontreIndisponibilites")
        self.assertNotIn("Erreur", message, self.Diagnostic())
        attendu = [["17:10", "Indisponible"], ["17:45", "Indisponible"], ["17:55", "Session fermée"]]
        places = lambda: [p for p in self.Lignes("#id_indisponibilites_rencontre tr.PlaceRencontre") if p[1]]
        self.assertEqual(places(), attendu, self.Diagnostic())
        self.Connecter(self.http, "professeur")
        self.Onglet(91)
        self.assertEqual(places(), attendu, self.Diagnostic())
        self.assertEqual([h for h, coche in self.PlacesCochees() if coche], ["17:10", "17:45"])
        self.Capture("professeur-indisponibilites-rencontre.png")
        self.Connecter(self.http, "parent")
        self.Onglet(91)
        self.assertEqual(places(), [["17:40", "Indisponible"], ["17:55", "Session fermée"]], self.Diagnostic())

    # Léa's father wishes no meeting with DUPONT in June: his tab read again, then in a new
    # session, says so; the teacher's wishes tab no longer offers that meeting, while his 4e
    # evening keeps its own.
    def test_le_parent_donne_ses_desiderata_de_rencontre(self):
        self.Connecter(self.http, "parent")
        self.Onglet(92)
        self.SessionRencontre("Entretiens de juin")
        self.assertRegex(self.navigateur.find_element(By.ID, "id_fenetre_saisie_rencontre").text,
                         r"^Les desiderata de cette session pourront être saisis jusqu'au \d\d/\d\d/\d{4}$")
        voeu = lambda: Select(self.navigateur.find_element(By.CSS_SELECTOR, "#id_desiderata_rencontres select"))
        self.assertEqual([o.text for o in voeu().options],
                         ["Facultative", "Souhaitée", "Prioritaire", "Pas de rencontre"], self.Diagnostic())
        self.assertEqual(voeu().first_selected_option.text, "Souhaitée")
        self.assertIn("Pas de rencontre : La rencontre n'aura pas lieu",
                      self.navigateur.find_element(By.ID, "id_legende_voeux").text)
        voeu().select_by_visible_text("Pas de rencontre")
        message = self.EnregistrerRencontre("id_enregistrer_desiderata", "SaisieRencontreDesiderata")
        self.assertNotIn("Erreur", message, self.Diagnostic())
        self.assertEqual(voeu().first_selected_option.text, "Pas de rencontre", self.Diagnostic())
        self.Connecter(self.http, "parent")
        self.Onglet(92)
        self.SessionRencontre("Entretiens de juin")
        self.assertEqual(voeu().first_selected_option.text, "Pas de rencontre", self.Diagnostic())
        self.assertIn("DUPONT", self.Lignes("#id_desiderata_rencontres tr.DesiderataRencontre")[0][0])
        self.Capture("parent-desiderata-rencontre.png")
        self.Connecter(self.http, "professeur")
        self.Onglet(92)
        self.assertEqual(len(self.Lignes("#id_rencontres tr.Rencontre")), 1, self.Diagnostic())
        self.SessionRencontre("Entretiens de juin")
        self.assertEqual(self.Lignes("#id_rencontres tr.Rencontre"), [], self.Diagnostic())
        self.assertIn("Aucune rencontre", self.Message())

    # The evening whose wishes closed before the year takes no unavailability: its tab says so
    # and offers no form; an edited request naming it from the open evening's form is refused,
    # the page saying so under its title, and the closed evening keeps none.
    def test_des_indisponibilites_de_rencontre_hors_periode_sont_refusees(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(91)
        self.SessionRencontre("Réunion de rentrée")
        self.assertEqual(self.navigateur.find_element(By.ID, "id_fenetre_saisie_rencontre").text,
                         "La saisie des indisponibilités de cette session est clôturée")
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_saisie_indisponibilites"), [])
        places = lambda: [p for p in self.Lignes("#id_indisponibilites_rencontre tr.PlaceRencontre") if p[1]]
        avant = places()
        self.SessionRencontre("Entretiens de juin")
        self.navigateur.execute_script(
            "var fermee = GEspace.SessionsRencontres().filter(function (s) { return s.L.indexOf('Réunion de rentrée') === 0; })[0];"
            "var origine = GEspace.dialogue.Appeler.bind(GEspace.dialogue);"
            "GEspace.dialogue.Appeler = function (n, p) {"
            " if (n === 'SaisieRencontreIndisponibilites') p.donnees.sessionRencontre = GElementSignature(fermee);"
            " return origine(n, p); };")
        self.CocherPlaces({"17:30"})
        message = self.EnregistrerRencontre("id_enregistrer_indisponibilites", "SaisieRencontreIndisponibilites")
        self.assertIn("Erreur", message, self.Diagnostic())
        self.assertIn("La saisie n'a pas été enregistrée.", message)
        self.Connecter(self.http, "professeur")
        self.Onglet(91)
        self.SessionRencontre("Réunion de rentrée")
        self.assertEqual(places(), avant, self.Diagnostic())


    # The school booklet's entry: the yearly appraisals a teacher writes under his service's
    # booklet, which the pupil then reads on her own.

    def AppreciationAnnuelleDeLea(self):
        champs = self.navigateur.find_elements(
            By.CSS_SELECTOR, "#id_saisie_livret textarea[aria-label='Appréciation annuelle : PETIT Léa']")
        self.assertEqual(len(champs), 1, self.Diagnostic())
        return champs[0]

    def EnregistrerAppreciationAnnuelleDeLea(self, aTexte):
        avant = self.PrisesDuServeurDeDonnees("LIVRET SCOLAIRE")
        champ = self.AppreciationAnnuelleDeLea()
        champ.clear()
        if aTexte:
            champ.send_keys(aTexte)
        self.navigateur.find_element(By.ID, "id_enregistrer_livret").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())
        self.assertEqual(self.PrisesDuServeurDeDonnees("LIVRET SCOLAIRE"), avant + 1)
        self.assertEqual(self.AppreciationAnnuelleDeLea().get_property("value"), aTexte)

    # Léa's mathematics teacher writes her yearly appraisal under his service's booklet: the page
    # read again, and again once the browser opens the space anew, holds it; Léa and her father
    # read it in her booklet; emptied, she has none.
    def test_le_professeur_ecrit_l_appreciation_annuelle_du_livret_que_l_eleve_lit(self):
        texte = "Une année <b>solide</b> en mathématiques"
        self.Connecter(self.http, "professeur")
        self.Onglet(83)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_livret th")]
        self.assertEqual(entetes[:2], ["Élève", "Appréciation annuelle"], self.Diagnostic())
        self.assertEqual(self.AppreciationAnnuelleDeLea().get_property("value"), "")
        self.EnregistrerAppreciationAnnuelleDeLea(texte)
        # The entry, sent again while it waits for the data server, between the page and the page
        # read again.
        appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal")
                  if a["nom"] in ("SaisieLivretScolaire", "LivretScolaire")]
        suite = [a for i, a in enumerate(appels) if i == 0 or appels[i - 1] != a]
        self.assertEqual(suite, [("LivretScolaire", 83), ("SaisieLivretScolaire", 83), ("LivretScolaire", 83)], appels)
        self.Capture("professeur-saisie-livret-scolaire.png")
        try:
            self.Connecter(self.http, "professeur")
            self.Onglet(83)
            self.assertEqual(self.AppreciationAnnuelleDeLea().get_property("value"), texte)
            self.Connecter(self.http, "eleve")
            self.Onglet(83)
            self.assertEqual(self.ErreursScripts(), [])
            lignes = [l for l in self.Lignes("#id_page tbody tr") if texte in l]
            self.assertEqual(len(lignes), 1, self.Diagnostic())
            entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page thead th")]
            self.assertIn("Appréciation annuelle", entetes, entetes)
            # What the teacher typed is text for the pupil.
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page b"), [])
            self.Capture("eleve-livret-appreciation-annuelle.png")
            # Her father reads it in her booklet, under its PDF.
            self.Connecter(self.http, "parent")
            self.Onglet(83)
            self.assertEqual(self.ErreursScripts(), [])
            self.assertTrue(self.navigateur.find_elements(By.ID, "id_livret_scolaire"), self.Diagnostic())
            lignes = [l for l in self.Lignes("#id_livret_enfant tbody tr") if texte in l]
            self.assertEqual(len(lignes), 1, self.Diagnostic())
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page b"), [])
            self.Capture("parent-livret-appreciation-annuelle.png")
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(83)
            self.EnregistrerAppreciationAnnuelleDeLea("")
        self.Connecter(self.http, "eleve")
        self.Onglet(83)
        self.assertNotIn(texte, self.navigateur.find_element(By.ID, "id_page").text)


    # The lower-school exam's entries: a final-year class whose pupil sits the exam, his
    # mathematics teacher who writes his exam appraisal, on the exam sheet or by discipline.

    # A server whose base has class 3C of the final year: Hugo ROCHE sits the exam in maths and
    # French, Marc BLANC teaches him maths, Hugo's stream booklet has two maths items; started for
    # the lot whose cases ask for it.
    @classmethod
    def ServeurBrevet(cls):
        if cls.brevet is None:
            cls.brevet = Serveur(cls.racine, "brevet", False, cls.processus,
                                ["--base-demo-brevet", "--base-demo-livret-filiere"])
        return cls.brevet

    def ConnecterCompte(self, serveur, page, identifiant, mot_de_passe):
        self.Ouvrir(serveur, page)
        self.SeConnecter(identifiant, mot_de_passe)
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()

    def PrisesDuServeurBrevet(self, aMot, aIssue="1"):
        journal = self.ServeurBrevet().journal_donnees
        texte = journal.read_text(errors="replace") if journal.exists() else ""
        return texte.count("\n%s %s\n" % (aMot, aIssue))

    def ChampAppreciationBrevet(self, selecteur, libelle):
        champs = self.navigateur.find_elements(
            By.CSS_SELECTOR, "%s textarea[aria-label='Appréciation : %s']" % (selecteur, libelle))
        self.assertEqual(len(champs), 1, self.Diagnostic())
        return champs[0]

    # Writes that appraisal in the field and sends the page's entry; the field of the page read
    # again.
    def EnregistrerAppreciationBrevet(self, selecteur, libelle, bouton, mot, texte):
        avant = self.PrisesDuServeurBrevet(mot)
        champ = self.ChampAppreciationBrevet(selecteur, libelle)
        champ.clear()
        if texte:
            champ.send_keys(texte)
        self.navigateur.find_element(By.ID, bouton).click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())
        self.assertEqual(self.PrisesDuServeurBrevet(mot), avant + 1)
        return self.ChampAppreciationBrevet(selecteur, libelle)

    # Hugo's mathematics teacher writes his exam appraisal under his exam sheet, where French, which
    # he does not teach, is text; the appraisals' tab of the discipline holds it and changes it;
    # the sheet read again in a new session holds the change, and Hugo reads it on his own sheet.
    def test_le_professeur_de_troisieme_ecrit_l_appreciation_du_brevet_que_l_eleve_lit(self):
        serveur = self.ServeurBrevet()
        self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
        self.Onglet(34)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIn("ROCHE Hugo", self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text,
                      self.Diagnostic())
        self.assertEqual(self.ChampAppreciationBrevet("#id_saisie_fiche_brevet", "MATHEMATIQUES").get_property("value"), "")
        self.assertEqual(self.navigateur.find_elements(
            By.CSS_SELECTOR, "#id_saisie_fiche_brevet textarea[aria-label='Appréciation : Français']"), [])
        lignes = [[l.find_element(By.TAG_NAME, "th").text] + [c.text for c in l.find_elements(By.TAG_NAME, "td")]
                  for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_fiche_brevet tbody tr")]
        self.assertIn(["Français", ""], lignes, self.Diagnostic())
        texte = "Des progrès <i>nets</i>"
        champ = self.EnregistrerAppreciationBrevet("#id_saisie_fiche_brevet", "MATHEMATIQUES",
                                                   "id_enregistrer_fiche_brevet", "FICHE BREVET", texte)
        self.assertEqual(champ.get_property("value"), texte)
        self.assertIn("ROCHE Hugo", self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text)
        self.Capture("professeur-fiche-brevet-saisie.png")
        try:
            self.Onglet(53)
            self.assertEqual(self.ErreursScripts(), [])
            entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_appreciations_brevet th")]
            self.assertEqual(entetes[:4], ["Élève", "Série", "Moy. élève", "Appréciation"], self.Diagnostic())
            champ = self.ChampAppreciationBrevet("#id_appreciations_brevet", "ROCHE Hugo")
            self.assertEqual(champ.get_property("value"), texte)
            texte = "Des progrès nets et réguliers"
            champ = self.EnregistrerAppreciationBrevet("#id_appreciations_brevet", "ROCHE Hugo",
                                                       "id_enregistrer_appreciations_brevet", "APPRECIATIONS BREVET", texte)
            self.assertEqual(champ.get_property("value"), texte)
            self.Capture("professeur-appreciations-brevet.png")
            appels = [(a["nom"], a["onglet"]) for a in self.Espace("GEspace.dialogue.journal")
                      if a["nom"] in ("SaisieAppreciationsBrevetParDiscipline", "PageAppreciationsBrevetParDiscipline")]
            suite = [a for i, a in enumerate(appels) if i == 0 or appels[i - 1] != a]
            self.assertEqual(suite, [("PageAppreciationsBrevetParDiscipline", 53), ("SaisieAppreciationsBrevetParDiscipline", 53),
                                     ("PageAppreciationsBrevetParDiscipline", 53)], appels)
            self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
            self.Onglet(34)
            self.assertEqual(self.ChampAppreciationBrevet("#id_saisie_fiche_brevet", "MATHEMATIQUES").get_property("value"), texte)
            self.ConnecterCompte(serveur, "eleve", "hugo.roche", "Demo9")
            self.Onglet(34)
            self.assertEqual(self.ErreursScripts(), [])
            self.assertIn(texte, self.navigateur.find_element(By.ID, "id_page").text, self.Diagnostic())
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page textarea"), [])
            self.Capture("eleve-fiche-brevet-appreciation.png")
        finally:
            self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
            self.Onglet(34)
            self.EnregistrerAppreciationBrevet("#id_saisie_fiche_brevet", "MATHEMATIQUES",
                                               "id_enregistrer_fiche_brevet", "FICHE BREVET", "")

    # The sheet's entry edited to write the French appraisal, which the page does not offer Hugo's
    # mathematics teacher, goes through the real listener: the data server refuses it, the page
    # says so, and Hugo's French appraisal stays empty.
    def test_l_appreciation_du_brevet_d_une_discipline_d_un_autre_professeur_est_refusee(self):
        serveur = self.ServeurBrevet()
        self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
        self.Onglet(34)
        self.assertEqual(self.ErreursScripts(), [])
        # The sheet's entry names French, the discipline the sheet read shows him as text.
        self.navigateur.execute_script("""
            var dialogue = GEspace.dialogue, appeler = dialogue.Appeler.bind(dialogue);
            dialogue.Appeler = function (aNom, aParametres) {
              if (aNom === "SaisieFicheBrevet") {
                var fiche = GRacineXmlReponse(window.GFicheBrevetEssai);
                var francais = GFilsXml(GFilsXml(fiche, "ListeDisciplines")[0], "Discipline").filter(function (d) {
                  return d.getAttribute("L") === "Français"; })[0];
                aParametres.donnees.ListeDisciplines.forEach(function (d) { d.N = francais.getAttribute("N"); });
              }
              var reponse = appeler(aNom, aParametres);
              if (aNom === "PageFicheBrevet") reponse.then(function (r) { window.GFicheBrevetEssai = r; });
              return reponse;
            };""")
        self.Onglet(34)
        refus = self.PrisesDuServeurBrevet("FICHE BREVET", "REFUSE")
        champ = self.ChampAppreciationBrevet("#id_saisie_fiche_brevet", "MATHEMATIQUES")
        champ.send_keys("Écrite à la place du professeur de français")
        self.navigateur.find_element(By.ID, "id_enregistrer_fiche_brevet").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertIn("La saisie n'a pas été enregistrée.", self.Message(), self.Diagnostic())
        self.assertEqual(self.PrisesDuServeurBrevet("FICHE BREVET", "REFUSE"), refus + 1)
        self.Capture("professeur-fiche-brevet-refus.png")
        self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
        self.Onglet(34)
        lignes = [[l.find_element(By.TAG_NAME, "th").text] + [c.text for c in l.find_elements(By.TAG_NAME, "td")]
                  for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_fiche_brevet tbody tr")]
        self.assertIn(["Français", ""], lignes, self.Diagnostic())
        self.assertEqual(self.ChampAppreciationBrevet("#id_saisie_fiche_brevet", "MATHEMATIQUES").get_property("value"), "")


    # The teacher whose rights open the appraisals' assistant picks one of his ready-made yearly
    # appraisals for Hugo on the exam appraisals' tab: it fills the field, and once sent the page
    # read again holds it.
    def test_l_assistant_donne_au_professeur_ses_appreciations_types_du_brevet(self):
        serveur = self.ServeurBrevet()
        self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
        self.Onglet(53)
        self.assertEqual(self.ErreursScripts(), [])
        appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageAssistantSaisieAppreciations"]
        self.assertEqual(appels, [53], self.Diagnostic())
        choix = Select(self.navigateur.find_element(
            By.CSS_SELECTOR, "#id_appreciations_brevet select[aria-label='Appréciations types : ROCHE Hugo']"))
        # In the assistant's order.
        self.assertEqual([o.text for o in choix.options],
                         ["Appréciations types", "Des efforts à poursuivre.", "Travail sérieux et régulier."])
        self.assertEqual(self.navigateur.find_element(
            By.CSS_SELECTOR, "#id_appreciations_brevet optgroup").get_attribute("label"), "Bilan de l'année")
        champ = self.ChampAppreciationBrevet("#id_appreciations_brevet", "ROCHE Hugo")
        champ.clear()
        choix.select_by_visible_text("Travail sérieux et régulier.")
        self.assertEqual(champ.get_property("value"), "Travail sérieux et régulier.")
        self.assertEqual(choix.first_selected_option.text, "Appréciations types")
        choix.select_by_visible_text("Des efforts à poursuivre.")
        texte = "Travail sérieux et régulier. Des efforts à poursuivre."
        self.assertEqual(champ.get_property("value"), texte)
        self.Capture("professeur-assistant-appreciations-brevet.png")
        try:
            avant = self.PrisesDuServeurBrevet("APPRECIATIONS BREVET")
            self.navigateur.find_element(By.ID, "id_enregistrer_appreciations_brevet").click()
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual(self.PrisesDuServeurBrevet("APPRECIATIONS BREVET"), avant + 1)
            self.assertEqual(self.ChampAppreciationBrevet("#id_appreciations_brevet", "ROCHE Hugo").get_property("value"), texte)
        finally:
            self.EnregistrerAppreciationBrevet("#id_appreciations_brevet", "ROCHE Hugo",
                                               "id_enregistrer_appreciations_brevet", "APPRECIATIONS BREVET", "")


    # On the general appraisals' tab the assistant offers the principal teacher his ready-made
    # appraisals of the report card under each field, which fill the field; Léa's teacher, who
    # keeps none, is offered no choice.
    def test_l_assistant_donne_au_professeur_principal_ses_appreciations_types_du_bulletin(self):
        self.ConnecterCompte(self.ServeurBrevet(), "professeur", "marc.blanc", "Demo10")
        self.PremierTrimestreChoisi("3C")
        self.Onglet(27)
        self.assertEqual(self.ErreursScripts(), [])
        appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageAssistantSaisieAppreciations"]
        self.assertEqual(appels, [27], self.Diagnostic())
        choix = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page select[aria-label^='Appréciations types : ROCHE Hugo']")
        self.assertTrue(choix, self.Diagnostic())
        champ = choix[0].find_element(By.XPATH, "../preceding-sibling::textarea[1]")
        avant = champ.get_property("value")
        Select(choix[0]).select_by_visible_text("Bon trimestre.")
        self.assertEqual(champ.get_property("value"), (avant + " " if avant else "") + "Bon trimestre.")
        self.Capture("professeur-assistant-appreciations-generales.png")
        self.Connecter(self.http, "professeur")
        self.Onglet(27)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertTrue(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page textarea"), self.Diagnostic())
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page select.AppreciationType"), [])


    def NiveauLivretDeHugo(self):
        choix = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_competences_livret select[aria-label='Chercher : ROCHE Hugo']")
        self.assertEqual(len(choix), 1, self.Diagnostic())
        return Select(choix[0])

    # Hugo's mathematics teacher gives him a level in words on an item of his stream booklet, under
    # his service's booklet: the booklet read again, and again in a new session, holds it; set back
    # to none, the item has no level.
    def test_le_professeur_evalue_les_competences_du_livret_de_l_eleve(self):
        serveur = self.ServeurBrevet()
        self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
        self.Onglet(83)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_competences_livret th")]
        self.assertEqual(entetes[:3], ["Élève", "Chercher", "Raisonner"], self.Diagnostic())
        choix = self.NiveauLivretDeHugo()
        self.assertEqual(choix.first_selected_option.text, "Aucune")
        self.assertEqual(len(choix.options), 5, [o.text for o in choix.options])
        niveau = choix.options[3].text
        appels = [a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "ListeCompetencesLivretScolaire"]
        self.assertEqual(appels, [83])
        try:
            avant = self.PrisesDuServeurBrevet("LIVRET SCOLAIRE")
            choix.select_by_visible_text(niveau)
            self.navigateur.find_element(By.ID, "id_enregistrer_competences_livret").click()
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())
            self.assertEqual(self.PrisesDuServeurBrevet("LIVRET SCOLAIRE"), avant + 1)
            self.assertEqual(self.NiveauLivretDeHugo().first_selected_option.text, niveau)
            self.Capture("professeur-competences-livret.png")
            self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
            self.Onglet(83)
            self.assertEqual(self.NiveauLivretDeHugo().first_selected_option.text, niveau)
        finally:
            self.NiveauLivretDeHugo().select_by_visible_text("Aucune")
            self.navigateur.find_element(By.ID, "id_enregistrer_competences_livret").click()
            self.AttendrePage()
            self.assertEqual(self.NiveauLivretDeHugo().first_selected_option.text, "Aucune")


    # The teacher's quizzes made from their tab: the form under his list, for a new quiz or the
    # one chosen.

    # Fills the form shown with AReglages (the fields' ids without "id_" and "_qcm", a value or a
    # Boolean), sends it (or deletes the quiz with ASupprimer) and waits for the tab read again;
    # the texts of the page's messages.
    def EnregistrerQCM(self, reglages, supprimer=False):
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("listeQCM")
        for nom, valeur in reglages.items():
            champ = self.navigateur.find_element(By.ID, "id_%s_qcm" % nom)
            if isinstance(valeur, bool):
                if champ.is_selected() != valeur:
                    champ.click()
            elif champ.tag_name == "select":
                Select(champ).select_by_visible_text(valeur)
            else:
                champ.clear()
                champ.send_keys(valeur)
        self.navigateur.find_element(By.ID, "id_supprimer_qcm" if supprimer else "id_enregistrer_qcm").click()
        Attendre(lambda: "SaisieQCM" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "l'exercice n'est pas envoyé")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return lectures, self.Message()

    # The form of the quiz chosen: each field's value as the fields' names of EnregistrerQCM.
    def FormulaireQCM(self, titre=None):
        if titre is not None:
            Select(self.navigateur.find_element(By.ID, "id_choix_qcm")).select_by_visible_text(titre)
            Attendre(lambda: [c.get_attribute("value") for c in self.navigateur.find_elements(By.ID, "id_libelle_qcm")]
                     == [titre], "le formulaire de l'exercice ne s'affiche pas")
            self.AttendrePage()
        return self.navigateur.execute_script("""
            var valeurs = {};
            Array.prototype.forEach.call(document.querySelectorAll("#id_formulaire_qcm input, #id_formulaire_qcm select"),
              function (aChamp) {
                var nom = aChamp.id.replace(/^id_/, "").replace(/_qcm$/, "");
                valeurs[nom] = aChamp.type === "checkbox" ? aChamp.checked
                  : aChamp.tagName === "SELECT" ? aChamp.options[aChamp.selectedIndex].text : aChamp.value;
              });
            return valeurs;""")

    # The maths teacher makes a quiz for his 4th years, shared with the school, with the
    # correction after each question and 20 minutes to answer; read in a new session, it is in
    # his list with what he entered; changed, it keeps the change; deleted, it leaves the list.
    def test_le_professeur_fait_un_exercice_le_relit_le_change_et_le_supprime(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        self.assertEqual(self.ErreursScripts(), [])
        # A new quiz's form first, with the subjects of his class and the school's levels.
        self.assertEqual(self.FormulaireQCM()["libelle"], "", self.Diagnostic())
        matieres = [o.text for o in Select(self.navigateur.find_element(By.ID, "id_matiere_qcm")).options]
        self.assertEqual(matieres, ["Aucun", "MATHEMATIQUES"], self.Diagnostic())
        self.assertIn("4EME", [o.text for o in Select(self.navigateur.find_element(By.ID, "id_niveau_qcm")).options])
        # What the form lacks is said before anything is sent.
        _, message = self.EnregistrerQCMSansEnvoi({"libelle": "   "})
        self.assertIn("Saisissez le nom de l'exercice.", message)
        titre = "Calcul mental"
        reglages = {"libelle": titre, "matiere": "MATHEMATIQUES", "niveau": "4EME", "partage": True,
                    "corrige": "Corrigé à chaque question", "navigation": False, "questions": "0",
                    "melanger_questions": True, "melanger_reponses": True, "duree": "20", "ressenti": True}
        lectures, message = self.EnregistrerQCM(reglages)
        self.assertNotIn("Erreur", message, self.Diagnostic())
        self.assertEqual([a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("listeQCM"), lectures + 1)
        self.assertIn([titre, "0"], [l[:2] for l in self.Lignes("#id_qcm .QCM")], self.Diagnostic())
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        relu = self.FormulaireQCM(titre)
        self.assertEqual(relu, reglages, self.Diagnostic())
        self.Capture("professeur-saisie-qcm.png")
        change = dict(reglages, libelle="Calcul mental rapide", corrige="Sans corrigé", duree="0", partage=False)
        _, message = self.EnregistrerQCM(change)
        self.assertNotIn("Erreur", message, self.Diagnostic())
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        self.assertEqual(self.FormulaireQCM("Calcul mental rapide"), change, self.Diagnostic())
        self.assertNotIn(titre, [l[0] for l in self.Lignes("#id_qcm .QCM")])
        _, message = self.EnregistrerQCM({}, supprimer=True)
        self.assertNotIn("Erreur", message, self.Diagnostic())
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        self.assertNotIn("Calcul mental rapide", [l[0] for l in self.Lignes("#id_qcm .QCM")], self.Diagnostic())
        self.assertEqual(self.Lignes("#id_qcm .QCM")[0][:2], ["Fractions", "0"])
        self.assertEqual(self.ErreursScripts(), [])

    # Fills the form and presses its button, for an entry the page keeps to itself.
    def EnregistrerQCMSansEnvoi(self, reglages):
        envois = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieQCM")
        for nom, valeur in reglages.items():
            champ = self.navigateur.find_element(By.ID, "id_%s_qcm" % nom)
            champ.clear()
            champ.send_keys(valeur)
        self.navigateur.find_element(By.ID, "id_enregistrer_qcm").click()
        message = Attendre(lambda: self.navigateur.find_element(By.ID, "id_message_qcm").text.strip(),
                           "le formulaire ne dit pas ce qui manque")
        self.assertEqual([a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieQCM"), envois)
        return envois, message

    # A second teacher of the school, Claire MOREAU, sends the form of a new quiz edited to name
    # her colleague's quiz of the school's library: the data server refuses it, the page says so,
    # and his quiz stays as it was in the library. On programs of their own, with her in the base.
    def test_l_exercice_d_un_autre_professeur_lui_est_refuse(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "deux-professeurs-qcm", False, processus, ["--base-demo-deux-eleves"])
            self.Ouvrir(serveur, "professeur")
            self.SeConnecter("claire.moreau", "Demo7")
            self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.AttendrePage()
            bibliotheque = self.navigateur.execute_async_script("""
                var fin = arguments[arguments.length - 1];
                GEspace.dialogue.Appeler("listeQCMCumuls", {_Signature_: {membre: GElementSignature(GEspace.membre), onglet: 86},
                                                          donnees: {}})
                  .then(function (aReponse) { fin(GDonneesReponse(aReponse).listeQCM || []); },
                        function (aErreur) { fin(String(aErreur)); });""")
            sien = [q for q in bibliotheque if isinstance(q, dict) and q.get("L") == "Proportionnalité"]
            self.assertEqual(len(sien), 1, bibliotheque)
            self.Onglet(85)
            self.navigateur.execute_script(
                "var origine = GEspace.dialogue.Appeler.bind(GEspace.dialogue);"
                "GEspace.dialogue.Appeler = function (n, p) {"
                " if (n === 'SaisieQCM') p.donnees.QCM = { N: arguments[0] };"
                " return origine(n, p); };", sien[0]["N"])
            _, message = self.EnregistrerQCM({"libelle": "Proportionnalité prise"})
            self.assertIn("Erreur", message, self.Diagnostic())
            self.assertIn("La saisie n'a pas été enregistrée.", message)
            self.assertIn("EXERCICE REFUSE", serveur.journal_donnees.read_text(errors="replace"))
            self.Onglet(86)
            self.assertEqual(self.Lignes("#id_bibliotheque_qcm tbody tr"),
                             [["MATHEMATIQUES", "4EME", "Proportionnalité", "4"]], self.Diagnostic())
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # A teacher's login, changed on his account tab.

    # Types that login in the account tab's form and sends it; the form's message.
    def ChangerIdentifiant(self, identifiant):
        champ = self.navigateur.find_element(By.ID, "id_nouvel_identifiant")
        champ.clear()
        champ.send_keys(identifiant)
        self.navigateur.execute_script("document.getElementById('id_message_identifiant').textContent = '';")
        self.navigateur.find_element(By.ID, "id_changer_identifiant").click()
        message = Attendre(lambda: self.navigateur.find_element(By.ID, "id_message_identifiant").text.strip(),
                           "le changement d'identifiant ne répond pas")
        self.AttendrePage()
        return message

    # The maths teacher is refused the login of the school-life officer, whatever its case, for
    # the reason the data server gives; he takes another, logs out, is refused with the old one
    # and let in with the new one. On programs of their own: the other cases log in as he was.
    def test_le_professeur_change_son_identifiant_et_se_connecte_avec(self):
        identifiant, mot_de_passe = COMPTES["professeur"]
        processus = []
        try:
            serveur = Serveur(self.racine, "identifiant", False, processus)
            self.Connecter(serveur, "professeur")
            self.Onglet(21)
            self.assertEqual(self.ChangerIdentifiant("avec blanc"), "L'identifiant ne contient pas d'espace.")
            self.assertEqual(self.ChangerIdentifiant("Claire.MARTIN"), "Cet identifiant est déjà utilisé !",
                             self.Diagnostic())
            self.assertEqual(self.ChangerIdentifiant("j.dupont"),
                             "Votre identifiant a été modifié : connectez-vous désormais avec j.dupont.", self.Diagnostic())
            journal = serveur.journal_donnees.read_text(errors="replace")
            self.assertEqual((journal.count("IDENTIFIANT REFUSE"), journal.count("IDENTIFIANT 1")), (1, 1), journal)
            self.assertEqual(self.ErreursScripts(), [])
            self.Capture("professeur-compte-identifiant.png")
            self.navigateur.find_element(By.ID, "id_deconnexion").click()
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_connexion"), "la déconnexion ne ramène pas la connexion")
            self.SeConnecter(identifiant, mot_de_passe)
            self.assertIn("incorrect", self.AttendreConnexion())
            self.Ouvrir(serveur, "professeur")
            self.SeConnecter("j.dupont", mot_de_passe)
            self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.AttendrePage()
            self.assertEqual(self.Espace("GEspace.Ressource().L"), "DUPONT J.")
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # The end-of-internship appraisal of the teacher who follows Léa's internship.

    # The maths teacher writes his appraisal of Léa's February internship under its page: read
    # again, in a new session too, the form holds it and the page shows it; her father reads it
    # on his child's internship page.
    def test_le_professeur_ecrit_son_appreciation_de_fin_de_stage(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(42)
        self.assertEqual(self.ErreursScripts(), [])
        texte = "Léa s'est montrée curieuse et ponctuelle."
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageAppreciationFinDeStage")
        zone = self.navigateur.find_element(By.ID, "id_appreciation_stage")
        zone.clear()
        zone.send_keys(texte)
        self.navigateur.find_element(By.ID, "id_enregistrer_appreciation_stage").click()
        Attendre(lambda: "SaisieAppreciationFinDeStage" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "l'appréciation n'est pas envoyée")
        self.AttendrePage()
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertEqual([a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageAppreciationFinDeStage"),
                         lectures + 1, self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.ID, "id_appreciation_stage").get_attribute("value"), texte)
        self.Connecter(self.http, "professeur")
        self.Onglet(42)
        self.assertEqual(self.navigateur.find_element(By.ID, "id_appreciation_stage").get_attribute("value"), texte,
                         self.Diagnostic())
        self.Capture("professeur-appreciation-stage.png")
        self.Connecter(self.http, "parent")
        self.Onglet(42)
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_appreciation_stage"), [])
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        self.assertIn(texte, [v for _, v in vue["lignes"]] + vue["sections"], vue)
        self.assertEqual(self.ErreursScripts(), [])

    # Léa's internship tutor, in the companies' space: his appraisal of her internship and his
    # company's details.

    def ConnecterTuteur(self, serveur):
        self.Ouvrir(serveur, "entreprise")
        self.SeConnecter("marc.leroy", "Demo8")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()

    # He writes his appraisal under her internship's page and changes his bookshop's address: read
    # in a new session, both are his page's; her maths teacher reads the tutor's appraisal on her
    # internship's page. On programs of their own, whose base has the company.
    def test_le_tuteur_ecrit_son_appreciation_et_les_informations_de_son_entreprise(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "entreprise", False, processus, ["--base-demo-entreprise"])
            self.ConnecterTuteur(serveur)
            self.Onglet(42)
            self.assertEqual(self.ErreursScripts(), [])
            texte = "Léa a conseillé les clients avec sérieux."
            zone = self.navigateur.find_element(By.ID, "id_appreciation_stage")
            zone.clear()
            zone.send_keys(texte)
            self.navigateur.find_element(By.ID, "id_enregistrer_appreciation_stage").click()
            Attendre(lambda: "SaisieAppreciationFinDeStage" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                     "l'appréciation n'est pas envoyée")
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            self.Onglet(69)
            self.assertEqual(self.navigateur.find_element(By.ID, "id_entreprise_Adresse1").get_attribute("value"),
                             "12 rue des Lilas", self.Diagnostic())
            # Nothing changed is said, not sent.
            self.navigateur.find_element(By.ID, "id_enregistrer_entreprise").click()
            self.assertEqual(Attendre(lambda: self.navigateur.find_element(By.ID, "id_message_entreprise").text.strip(),
                                      "le formulaire ne dit rien"), "Aucune information n'a été modifiée.")
            self.assertNotIn("SaisieEntreprise", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
            for champ, valeur in (("Adresse1", "14 rue des Lilas"), ("TelephoneFixe", "0143000001")):
                element = self.navigateur.find_element(By.ID, "id_entreprise_" + champ)
                element.clear()
                element.send_keys(valeur)
            self.navigateur.find_element(By.ID, "id_enregistrer_entreprise").click()
            Attendre(lambda: "SaisieEntreprise" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                     "l'entreprise n'est pas envoyée")
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            journal = serveur.journal_donnees.read_text(errors="replace")
            self.assertEqual((journal.count("STAGE 1"), journal.count("ENTREPRISE 1")), (1, 1), journal)
            self.ConnecterTuteur(serveur)
            self.Onglet(42)
            self.assertEqual(self.navigateur.find_element(By.ID, "id_appreciation_stage").get_attribute("value"), texte,
                             self.Diagnostic())
            self.Onglet(69)
            self.assertEqual([self.navigateur.find_element(By.ID, "id_entreprise_" + c).get_attribute("value")
                              for c in ("RaisonSociale", "Adresse1", "TelephoneFixe")],
                             ["Librairie du Centre", "14 rue des Lilas", "0143000001"], self.Diagnostic())
            self.Capture("entreprise-informations.png")
            self.assertEqual(self.ErreursScripts(), [])
            self.Connecter(serveur, "professeur")
            self.Onglet(42)
            vue = self.VueXml()
            self.assertIsNotNone(vue, self.Diagnostic())
            self.assertIn(texte, [v for _, v in vue["lignes"]] + vue["sections"], vue)
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # How an average was worked out

    # The calculation of a subject's average asked under the transcript: the subject chosen, its
    # formula (the grades over their coefficients) ends on the average the transcript shows.
    def CalculMoyenne(self, matiere):
        choix = Select(self.navigateur.find_element(By.ID, "id_service_calcul_moyenne"))
        options = [o.text for o in choix.options if o.text.startswith(matiere)]
        self.assertEqual(len(options), 1, [o.text for o in choix.options])
        choix.select_by_visible_text(options[0])
        self.navigateur.find_element(By.ID, "id_afficher_calcul_moyenne").click()
        return Attendre(lambda: self.navigateur.execute_script("""
            var zone = document.getElementById("id_resultat_calcul_moyenne");
            if (!zone || document.getElementById("id_afficher_calcul_moyenne").disabled) return null;
            var formule = zone.querySelector("#id_formule_moyenne");
            if (!formule && !zone.querySelector(".Message")) return null;
            var resultat = formule && formule.querySelector("td.resultat");
            return {titre: (zone.querySelector("h4") || {}).textContent || "", texte: zone.innerText,
                    resultat: resultat ? resultat.textContent.trim() : null,
                    numerateur: formule ? (formule.querySelector("td.numera") || {}).textContent || "" : "",
                    scripts: zone.querySelectorAll("script").length};
        """), "le calcul de la moyenne ne s'affiche pas")

    def test_le_calcul_d_une_moyenne_du_releve_finit_sur_la_moyenne_affichee(self):
        for page in ("eleve", "parent", "professeur"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(12)
                self.assertEqual(self.ErreursScripts(), [])
                releve = self.Releve()
                self.assertIsNotNone(releve, self.Diagnostic())
                self.assertIn("Moyenne de l'élève", releve["entetes"], releve)
                lignes = [l for l in releve["lignes"] if l["Moyenne de l'élève"].strip()]
                self.assertTrue(lignes, releve)
                ligne = lignes[0]
                matiere = ligne["Matière"]
                calcul = self.CalculMoyenne(matiere)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(calcul["resultat"], ligne["Moyenne de l'élève"].strip(), (calcul, ligne))
                self.assertIn(matiere.split(" (")[0], calcul["titre"], calcul)
                # The grades of the subject stand over the fraction.
                premiere = ligne["Devoirs"].split("/")[0].strip()
                self.assertIn(premiere, calcul["numerateur"], (calcul, ligne))
                self.assertEqual(calcul["scripts"], 0)
                appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")]
                self.assertIn("MethodeCalculMoyenne", appels)
                self.Capture("%s-calcul-moyenne.png" % page)

    # The server answers the calculation in the teachers', families' and tutors' spaces only:
    # asked by the school-life staff, the space's control refuses it and no formula comes.
    def test_le_calcul_d_une_moyenne_est_refuse_a_la_vie_scolaire(self):
        self.Connecter(self.http, "viescolaire")
        reponse = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var q = GGuillemet;
            var xml = "<MethodeCalculMoyenne><Periode N=" + q + "1" + q + " G=" + q + GGenrePeriodeNotation + q +
              "/></MethodeCalculMoyenne>";
            GEspace.dialogue.Appeler("MethodeCalculMoyenne",
              {_Signature_: {membre: GElementSignature(GEspace.membre), onglet: 12}, donnees: {}, xml: xml})
              .then(function (r) { fin({reponse: JSON.stringify(r)}); },
                    function (e) { fin({refus: String(e && (e.titre || e.message) || e)}); });
        """)
        self.assertEqual(reponse, {"refus": "Accès refusé"})


    # The formula is the server's HTML: what could run in the page is left out of it, its table
    # and its grades (with a decimal comma) stay.
    def test_la_formule_d_une_moyenne_ne_fait_rien_tourner_dans_la_page(self):
        self.Ouvrir(self.http, "eleve")
        vue = self.navigateur.execute_script("""
            window.formuleExecutee = [];
            var zone = GFormuleCalculMoyenne(
              "<table class='tableFormule'><tr><td class='numera' onclick='formuleExecutee.push(1)'>12.50 + 7.25</td>" +
              "<td class='resultat'><a href='javascript:formuleExecutee.push(2)'>9.88</a></td></tr></table>" +
              "<script>formuleExecutee.push(3)</script><img src='data:,' onerror='formuleExecutee.push(4)'>" +
              "<iframe src='javascript:parent.formuleExecutee.push(5)'></iframe>");
            document.body.appendChild(zone);
            zone.querySelector("td.numera").click();
            zone.querySelector("a").click();
            return {numerateur: zone.querySelector("td.numera").textContent,
                    resultat: zone.querySelector("td.resultat").textContent,
                    scripts: zone.querySelectorAll("script, iframe").length,
                    gestionnaires: Array.prototype.filter.call(zone.querySelectorAll("*"), function (e) {
                      return Array.prototype.some.call(e.attributes, function (a) {
                        return /^on/i.test(a.name) || /javascript:/i.test(a.value); }); }).length};
        """)
        # The image's failed decoding, had its handler stayed, comes once the image is done with.
        executees = Attendre(lambda: self.navigateur.execute_script(
            "var image = document.querySelector('#id_formule_moyenne img');"
            "return image && image.complete ? [formuleExecutee.slice()] : null;"), "l'image ne se termine pas")[0]
        self.assertEqual(vue, {"numerateur": "12,50 + 7,25", "resultat": "9,88", "scripts": 0, "gestionnaires": 0})
        self.assertEqual(executees, [])
        self.assertEqual(self.ErreursScripts(), [])

    # Under the class results the teacher asks how a pupil's average in a subject was worked out:
    # the formula ends on the average of the pupil's row in that subject's column.
    def test_le_calcul_d_une_moyenne_du_tableau_de_la_classe_finit_sur_sa_case(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(64)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_resultats_classe thead th")]
        lignes = self.Lignes("#id_resultats_classe tbody tr")
        lea = [l for l in lignes if l[0] == "PETIT Léa"]
        self.assertEqual(len(lea), 1, self.Diagnostic())
        colonne = [i for i, e in enumerate(entetes) if e.startswith("MATHEMATIQUES")]
        self.assertEqual(len(colonne), 1, entetes)
        Select(self.navigateur.find_element(By.ID, "id_eleve_calcul_moyenne")).select_by_visible_text("PETIT Léa")
        calcul = self.CalculMoyenne("MATHEMATIQUES")
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(calcul["resultat"], lea[0][colonne[0]], (calcul, lea, entetes))
        self.assertIn("PETIT Léa, MATHEMATIQUES", calcul["titre"], calcul)
        self.Capture("professeur-calcul-moyenne-classe.png")

    # The reasons a parent may choose

    # The father's choices for Léa's absence and lateness hold the reasons the school leaves to
    # the parents, not the one it keeps for itself ("Sans excuses") nor the reason not yet known,
    # which is no reason.
    def test_le_parent_choisit_parmi_les_raisons_laissees_aux_parents(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            self.Connecter(self.http, "parent")
            self.Onglet(19)
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual([o.text for o in self.ChoixMotifParent().options],
                             ["Choisir une raison", "Rendez-vous médical"], self.Diagnostic())
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)
        self.Connecter(self.ServeurRetardsParents(), "parent")
        self.Onglet(19)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual([o.text for o in self.ChoixMotifRetardParent().options],
                         ["Choisir une raison", "Transport en commun"], self.Diagnostic())

    # The quiz a teacher gives with an assessment of his grades' tab: its choice and its days of
    # publication in words, the run read back in a new session and listed on the pupil's quiz
    # tab; the data server's refusals of a run (days the wrong way round, a quiz that is not his)
    # told to him, the assessment not made.

    # The grades' tab of the teacher on his maths service of 4A.
    def NotesDeMathsDuProfesseur(self, serveur):
        self.Connecter(serveur, "professeur")
        self.Onglet(23)
        self.assertEqual(self.ErreursScripts(), [])
        services = Select(self.navigateur.find_element(By.ID, "id_service_notes"))
        maths = [o.text for o in services.options if "MATHEMATIQUES" in o.text]
        self.assertTrue(maths, self.Diagnostic())
        if services.first_selected_option.text != maths[0]:
            services.select_by_visible_text(maths[0])
            self.AttendrePage()

    # A new assessment with that comment, given with the quiz of that name over those days
    # ("yyyy-mm-dd"), sent; the page's messages once it is read again.
    def DonnerQCMAvecUnDevoir(self, commentaire, qcm, debut, fin):
        self.navigateur.find_element(By.ID, "id_commentaire_devoir").send_keys(commentaire)
        Select(self.navigateur.find_element(By.ID, "id_qcm_devoir")).select_by_visible_text(qcm)
        for champ, jour in (("id_debut_qcm_devoir", debut), ("id_fin_qcm_devoir", fin)):
            self.navigateur.execute_script("arguments[0].value = arguments[1];",
                                           self.navigateur.find_element(By.ID, champ), jour)
        self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
        Attendre(lambda: "SaisieNotes" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "le devoir n'est pas envoyé")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return self.Message()

    # The teacher's next entry of that name sent with the first quiz of the publisher's library in
    # place of the one he chose, at the member of its data that chemin names (a JavaScript path).
    def QCMDeLEditeurDansLaSaisie(self, requete, chemin):
        editeur = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            GEspace.dialogue.Appeler("listeQCMCumuls", {_Signature_: {onglet: 96}, donnees: {}}).then(function (r) {
              var qcms = (GValeurVariable(GDonneesReponse(r).listeQCM) || []).filter(function (e) { return e.G === 55; });
              fin(qcms.length ? qcms[0].N : null);
            }, function (e) { fin(null); });""")
        self.assertIsNotNone(editeur, self.Diagnostic())
        self.navigateur.execute_script("""
            var appeler = GEspace.dialogue.Appeler.bind(GEspace.dialogue), nom = arguments[0], autre = arguments[1];
            // The write's later polls carry no quiz.
            var execution = function (d) { try { return d%s; } catch (e) { return null; } };
            GEspace.dialogue.Appeler = function (aNom, aAppel) {
              var cible = aNom === nom && aAppel.donnees ? execution(aAppel.donnees) : null;
              if (cible) cible.QCM.N = autre;
              return appeler(aNom, aAppel);
            };""" % chemin, requete, editeur)

    def test_le_professeur_donne_son_qcm_a_la_classe_avec_un_devoir(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "execution-qcm", False, processus)
            self.NotesDeMathsDuProfesseur(serveur)
            avant = [o.text for o in Select(self.navigateur.find_element(By.ID, "id_devoir_notes")).options]
            aujourdhui = horloge_essai.Aujourdhui()
            semaine = aujourdhui + datetime.timedelta(days=7)
            message = self.DonnerQCMAvecUnDevoir("Exercice des fractions", "Fractions égales", aujourdhui.isoformat(),
                                                 semaine.isoformat())
            self.assertNotIn("Erreur", message, self.Diagnostic())
            journal = serveur.journal_donnees.read_text(errors="replace")
            self.assertNotIn("NOTES REFUSE", journal)

            # Read again in a new session, the assessment names its quiz and its days.
            self.NotesDeMathsDuProfesseur(serveur)
            devoirs = Select(self.navigateur.find_element(By.ID, "id_devoir_notes"))
            nouveau = [o.text for o in devoirs.options if "Exercice des fractions" in o.text]
            self.assertEqual((len(devoirs.options), len(nouveau)), (len(avant) + 1, 1), self.Diagnostic())
            devoirs.select_by_visible_text(nouveau[0])
            self.AttendrePage()
            jour = lambda d: d.strftime("%d/%m/%Y")
            self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_execution_qcm_devoir .ExecutionQCMDevoir").text,
                             "Associé à un QCM : Fractions égales, disponible du %s au %s" % (jour(aujourdhui), jour(semaine)))
            self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_qcm_devoir")).first_selected_option.text,
                             "Fractions égales")
            self.assertEqual([self.navigateur.find_element(By.ID, c).get_attribute("value")
                              for c in ("id_debut_qcm_devoir", "id_fin_qcm_devoir")],
                             [aujourdhui.isoformat(), semaine.isoformat()])
            self.Capture("professeur-qcm-devoir.png")

            # Days the wrong way round: the data server's reason, and no assessment made.
            Select(self.navigateur.find_element(By.ID, "id_devoir_notes")).select_by_visible_text("Nouveau devoir")
            self.AttendrePage()
            message = self.DonnerQCMAvecUnDevoir("Exercice à l'envers", "Fractions égales", semaine.isoformat(),
                                                 aujourdhui.isoformat())
            self.assertIn("La fin de la publication du QCM précède son début.", message, self.Diagnostic())

            # A quiz of the publisher's library put in the entry in place of his own.
            self.NotesDeMathsDuProfesseur(serveur)
            self.QCMDeLEditeurDansLaSaisie("SaisieNotes", ".ExecutionQCM")
            message = self.DonnerQCMAvecUnDevoir("Exercice d'un autre", "Fractions égales", aujourdhui.isoformat(),
                                                 semaine.isoformat())
            self.assertIn("Ce QCM n'est pas l'un de vos QCM.", message, self.Diagnostic())
            self.NotesDeMathsDuProfesseur(serveur)
            textes = [o.text for o in Select(self.navigateur.find_element(By.ID, "id_devoir_notes")).options]
            self.assertEqual(len(textes), len(avant) + 1, textes)
            self.assertEqual(serveur.journal_donnees.read_text(errors="replace").count("NOTES REFUSE"), 2)

            # Léa has it to do on her quiz tab, beside its run on the French assessment.
            self.Connecter(serveur, "eleve")
            self.Onglet(87)
            self.assertEqual(self.ErreursScripts(), [])
            lignes = self.Lignes("#id_executions_qcm .ExecutionQCM")
            matieres = sorted(l[1] for l in lignes if l[0] == "Fractions égales")
            self.assertEqual(len(matieres), 2, (lignes, self.Diagnostic()))
            self.assertEqual(matieres[0], "Français", lignes)
            self.assertTrue(matieres[1].upper().startswith("MATH"), lignes)
            self.Capture("eleve-qcm-devoir.png")
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # A homework set from the homework book with one of the teacher's quizzes: Léa has the quiz to
    # do from her quiz tab; a quiz that is not his, put in the entry, is refused with its reason.
    def test_le_professeur_fait_faire_son_qcm_en_travail_a_faire(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "travail-qcm", False, processus)
            self.Connecter(serveur, "professeur")
            self.Onglet(28)
            self.assertEqual(self.ErreursScripts(), [])
            choix = Select(self.navigateur.find_element(By.ID, "id_qcm_travail"))
            self.assertEqual(choix.first_selected_option.text, "Aucun")
            self.assertIn("Fractions égales", [o.text for o in choix.options])
            self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Faire l'exercice sur les fractions")
            choix.select_by_visible_text("Fractions égales")
            self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
            Attendre(lambda: "SaisieCahierDeTextes" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                     "le travail n'est pas envoyé")
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            self.Capture("professeur-qcm-travail.png")

            # Another's quiz in its place: the reason, and no homework made.
            self.QCMDeLEditeurDansLaSaisie("SaisieCahierDeTextes", ".ListeTravailAFaire[0].ExecutionQCM")
            self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Faire l'exercice de l'éditeur")
            Select(self.navigateur.find_element(By.ID, "id_qcm_travail")).select_by_visible_text("Fractions égales")
            self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
            Attendre(lambda: "Ce QCM n'est pas l'un de vos QCM." in self.Message(), "le refus n'est pas dit")
            journal = serveur.journal_donnees.read_text(errors="replace")
            self.assertEqual(journal.count("CAHIER DE TEXTES REFUSE"), 1, journal)

            # Léa has it to do, beside the run of her French assessment.
            self.Connecter(serveur, "eleve")
            self.Onglet(87)
            self.assertEqual(self.ErreursScripts(), [])
            lignes = self.Lignes("#id_executions_qcm .ExecutionQCM")
            matieres = [l[1] for l in lignes if l[0] == "Fractions égales"]
            self.assertEqual(len(matieres), 2, (lignes, self.Diagnostic()))
            self.assertEqual(matieres.count("Français"), 1, lignes)
            self.Onglet(17)
            self.assertEqual(self.ErreursScripts(), [])
            travaux = [[c.text for c in l.find_elements(By.TAG_NAME, "td")] for l in
                       self.navigateur.find_elements(By.CSS_SELECTOR, "#id_travail_a_faire .TravailAFaire")]
            textes = [t[2] for t in travaux if len(t) > 2]
            self.assertIn("Faire l'exercice sur les fractions", textes, self.Diagnostic())
            self.assertNotIn("Faire l'exercice de l'éditeur", textes)
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # The teacher sets, from his homework book, the exercise "Fractions égales" as homework due
    # today (the page offers his next lesson's day, which a request of the page moves to today).
    def TravailAvecQCMPourAujourdhui(self, serveur):
        self.Connecter(serveur, "professeur")
        self.Onglet(28)
        self.assertEqual(self.ErreursScripts(), [])
        self.navigateur.execute_script("""
            var appeler = GEspace.dialogue.Appeler.bind(GEspace.dialogue), jour = arguments[0];
            GEspace.dialogue.Appeler = function (aNom, aAppel) {
              var travaux = aNom === "SaisieCahierDeTextes" && aAppel.donnees && aAppel.donnees.ListeTravailAFaire;
              (travaux || []).forEach(function (t) { t.PourLe.V = t.PourLe.V.replace(/^\\d\\d\\/\\d\\d\\/\\d{4}/, jour); });
              return appeler(aNom, aAppel);
            };""", horloge_essai.Aujourdhui().strftime("%d/%m/%Y"))
        self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Faire l'exercice sur les fractions")
        Select(self.navigateur.find_element(By.ID, "id_qcm_travail")).select_by_visible_text("Fractions égales")
        self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
        Attendre(lambda: "SaisieCahierDeTextes" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                 "le travail n'est pas envoyé")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())

    # A phone's screen and touch for the cases in its block.
    class Telephone:
        def __init__(self, cas, largeur=390, hauteur=844):
            self.cas, self.largeur, self.hauteur = cas, largeur, hauteur

        def __enter__(self):
            navigateur = self.cas.navigateur
            navigateur.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": self.largeur, "height": self.hauteur, "deviceScaleFactor": 2, "mobile": True})
            navigateur.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
            return self

        # What of the page lies off the screen or is too small for a finger.
        def Defauts(self):
            return self.cas.navigateur.execute_script(self.cas.SONDE_TELEPHONE, self.largeur, self.cas.TAILLE_DOIGT)

        def __exit__(self, *exception):
            navigateur = self.cas.navigateur
            navigateur.get("about:blank")
            navigateur.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            navigateur.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # On her phone, whose space has no quiz tab, Léa finds under her homework the exercise it
    # sets, answers it there and, in a new session, finds her answer saved; each page of it fits
    # the phone's screen and its fingers.
    def test_lea_fait_sur_son_telephone_l_exercice_de_son_travail_a_faire(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "travail-qcm-telephone", False, processus)
            self.TravailAvecQCMPourAujourdhui(serveur)
            with self.Telephone(self) as telephone:
                self.Connecter(serveur, "mobile.eleve")
                self.Onglet(88)
                self.assertEqual(self.ErreursScripts(), [])
                exercices = [e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_exercices_travaux .ExerciceTravail div")]
                self.assertEqual([e for e in exercices if e.endswith(" : Fractions égales")], exercices, exercices)
                self.assertEqual(len(exercices), 1, self.Diagnostic())
                self.assertIn(" - pour le %s : " % horloge_essai.Aujourdhui().strftime("%d/%m/%Y"), exercices[0])
                self.assertEqual(telephone.Defauts(), [])
                self.navigateur.find_element(By.ID, "id_repondre_exercice_0").click()
                self.navigateur.find_element(By.ID, "id_commencer_qcm").click()
                Attendre(lambda: len(self.navigateur.find_elements(By.CSS_SELECTOR, ".QuestionQCM")) == 3,
                         "les questions ne s'affichent pas : " + self.Message())
                self.AttendrePage()
                champ = [c for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_reponse_qcm_0 input")
                         if self.navigateur.find_element(By.CSS_SELECTOR, "label[for='%s']" % c.get_attribute("id")).text == "1/2"]
                self.assertEqual(len(champ), 1)
                champ[0].click()
                self.navigateur.find_element(By.ID, "id_valider_qcm_0").click()
                Attendre(lambda: self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_0").text, "la réponse n'est pas dite")
                self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_0").text, "Réponse enregistrée",
                                 self.Diagnostic())
                self.assertEqual(telephone.Defauts(), [])
                self.Capture("mobile.eleve-exercice-travail.png")

                self.Connecter(serveur, "mobile.eleve")
                self.Onglet(88)
                self.navigateur.find_element(By.ID, "id_repondre_exercice_0").click()
                Attendre(lambda: len(self.navigateur.find_elements(By.CSS_SELECTOR, ".QuestionQCM")) == 3,
                         "les questions ne s'affichent pas : " + self.Message())
                self.AttendrePage()
                self.assertEqual(self.navigateur.find_elements(By.ID, "id_commencer_qcm"), [])
                self.assertEqual(self.ReponseAffichee(0), ["1/2"], self.Diagnostic())
                self.assertEqual(self.ErreursScripts(), [])
                fermetures = [e for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)]
                self.assertEqual(fermetures, [], self.Diagnostic())
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # The home page of her father's phone lists Léa's homework due today by its subject, and leads
    # to the homework tab. (Her own phone's home gives the day's homework only where the school
    # publishes the homework tab of her desktop space, which the demonstration does not.)
    def test_l_accueil_du_telephone_du_parent_donne_le_travail_du_jour(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "travail-accueil-telephone", False, processus)
            self.TravailAvecQCMPourAujourdhui(serveur)
            with self.Telephone(self) as telephone:
                self.Connecter(serveur, "mobile.parent")
                self.Onglet(7)
                self.assertEqual(self.ErreursScripts(), [])
                lignes = self.Lignes("#id_accueil_travail_a_faire .TravailAFaireAccueil")
                self.assertEqual(lignes, [[horloge_essai.Aujourdhui().strftime("%d/%m/%Y"), "MATHEMATIQUES"]], self.Diagnostic())
                self.assertEqual(telephone.Defauts(), [])
                self.navigateur.find_element(By.CSS_SELECTOR, "#id_accueil_travail_a_faire .LienOnglet").click()
                Attendre(lambda: self.Espace("GEspace.ongletCourant") == 88, "le lien n'ouvre pas le travail à faire")
                self.AttendrePage()
                textes = [l[2] for l in self.Lignes("#id_travail_a_faire .TravailAFaire")]
                self.assertIn("Faire l'exercice sur les fractions", textes, self.Diagnostic())
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # The field "Cahier de textes" of the sheet of the lesson in the timetable of that space.
    def CahierDeTextesDeLaFiche(self, page, serveur):
        self.Connecter(serveur, page)
        self.Onglet(16)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .FicheCours").click()
        Attendre(lambda: self.navigateur.find_elements(By.ID, "id_fiche_cours_0"), "la fiche ne s'affiche pas : " + self.Diagnostic())
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        return dict(self.Lignes("#id_fiche_cours_0 tbody tr")).get("Cahier de textes")

    # The homework the teacher sets from today's lesson is that lesson's entry: on his phone, as on
    # Léa's and her father's, the lesson's sheet says its homework book written above the homework
    # it lists, where the phones' server tells the timetable nothing of it.
    def test_la_fiche_du_cours_sur_le_telephone_dit_son_cahier_de_textes_renseigne(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "fiche-cdt-telephone", False, processus)
            with self.Telephone(self):
                self.assertEqual(self.CahierDeTextesDeLaFiche("mobile.professeur", serveur), "non renseigné", self.Diagnostic())
            self.Connecter(serveur, "professeur")
            self.Onglet(28)
            self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Réviser les fractions")
            lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
            self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
            Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
                     == lectures + 1, "la page n'est pas relue : " + self.Diagnostic())
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            with self.Telephone(self) as telephone:
                for page in ("mobile.professeur", "mobile.eleve", "mobile.parent"):
                    with self.subTest(page=page):
                        self.assertEqual(self.CahierDeTextesDeLaFiche(page, serveur), "renseigné", self.Diagnostic())
                        self.assertIn("Réviser les fractions", [l[1] for l in self.Lignes("#id_fiche_cdt tbody tr")],
                                      self.Diagnostic())
                        self.assertEqual(telephone.Defauts(), [])
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # A teacher's rooms of his lessons: a server whose lessons of DUPONT are given in room 101,
    # whose room 102 is taken on Mondays at 08:00 by a lesson of its own, whose laboratory he may
    # not book, and whose teachers change their lessons' rooms.
    @classmethod
    def ServeurSalles(cls):
        if getattr(cls, "salles", None) is None:
            cls.salles = Serveur(cls.racine, "salles", False, cls.processus, ["--base-demo-salles-cours"])
        return cls.salles

    # His Monday lesson of the week is given room 103 in place of room 101 from under its
    # evaluation, which offers the rooms free there (the laboratory shown, not to be chosen);
    # his timetable and his pupil's show it in a new session.
    def test_le_professeur_change_la_salle_de_son_cours_et_la_relit(self):
        serveur = self.ServeurSalles()
        self.Connecter(serveur, "eleve")
        self.Onglet(16)
        self.assertIn("Salle 101", self.ContenusLeconDuLundi(), self.Diagnostic())
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.navigateur.find_element(By.ID, "id_salles_actuelles").text,
                         "Salle du cours cette semaine : Salle 101", self.Diagnostic())
        choix = Select(self.navigateur.find_element(By.ID, "id_salle_libre"))
        offertes = {o.text: o.is_enabled() for o in choix.options}
        self.assertEqual(offertes.get("Salle 103"), True, offertes)
        self.assertEqual(offertes.get("Laboratoire"), False, offertes)
        self.assertNotIn("Salle 102", offertes)
        choix.select_by_visible_text("Salle 103")
        Select(self.navigateur.find_element(By.ID, "id_salle_remplacee")).select_by_visible_text("au lieu de Salle 101")
        self.navigateur.find_element(By.ID, "id_changer_salle_cours").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] in ("RessourcesSaisieCours", "SaisieCours")]
        self.assertEqual({(a["nom"], a["onglet"]) for a in appels}, {("RessourcesSaisieCours", 16), ("SaisieCours", 16)})
        self.Capture("professeur-salle-changee.png")
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        contenus = self.ContenusLeconDuLundi()
        self.assertIn("Salle 103", contenus)
        self.assertNotIn("Salle 101", contenus)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .EvaluerCours").click()
        self.AttendrePage()
        self.assertEqual(self.navigateur.find_element(By.ID, "id_salles_actuelles").text,
                         "Salle du cours cette semaine : Salle 103", self.Diagnostic())
        self.Connecter(serveur, "eleve")
        self.Onglet(16)
        contenus = self.ContenusLeconDuLundi()
        self.assertIn("Salle 103", contenus)
        self.assertNotIn("Salle 101", contenus)

    # In week 10 his support group's lesson shares 08:00 with his Monday lesson: room 103 given
    # to the first, the second cannot have it too, and the data server's refusal names it as the
    # page shows it.
    def test_une_salle_prise_a_la_place_du_cours_est_refusee(self):
        serveur = self.ServeurSalles()
        self.Connecter(serveur, "professeur")
        self.Onglet(16)
        membre = self.Espace("GElementSignature(GEspace.membre)")
        lecons = self.AppelProfesseur("PageEmploiDuTemps", {"NumeroSemaine": 10, "Ressource": membre})["donnees"]["ListeCours"]
        soutien = [c for c in lecons if c.get("estGAEV", {}).get("V") == "true"]
        self.assertEqual(len(soutien), 1, lecons)
        lundi = [c for c in lecons if c is not soutien[0]]
        self.assertEqual(len(lundi), 1, lecons)
        libres = self.AppelProfesseur("RessourcesSaisieCours", {"numeroSemaine": 10, "cours": {"N": soutien[0]["N"]},
                                                               "genreRessource": 17})["donnees"]["liste"]
        salle = [s for s in libres if s.get("L") == "Salle 103"]
        self.assertEqual(len(salle), 1, libres)
        donnee = self.AppelProfesseur("SaisieCours", {"cours": {"N": soutien[0]["N"]}, "numeroSemaine": 10,
                                                      "salle": {"N": salle[0]["N"], "G": 17}})
        self.assertIsNone(self.navigateur.execute_script("return GRefusSaisie(arguments[0], 'refus');", donnee), donnee)
        self.Espace("(GEspace.semaineEmploi = 10)")
        self.navigateur.execute_script(
            "GSaisieCours(GEspace, {membre: arguments[0], onglet: 16}, 'Emploi du temps', {N: arguments[1]},"
            " {salle: {N: arguments[2], G: 17}}, 'refus');", membre, lundi[0]["N"], salle[0]["N"])
        self.AttendrePage()
        self.assertIn("Salle 103 n'a pas été ajouté au cours", self.Message(), self.Diagnostic())

    # A staff member's day: the teachers', the school-life staff's and the staff space's pages
    # through the programs, on a phone's width too.

    # The browser narrowed to a phone's width for the case, then given back its own.
    def EnLargeurDeTelephone(self):
        self.navigateur.set_window_size(390, 844)
        self.addCleanup(self.navigateur.set_window_size, 1280, 900)
        Attendre(lambda: self.Espace("window.innerWidth") <= 400, "la fenêtre ne se rétrécit pas")

    # On a phone's width the banner keeps its logout inside the window, and the timetable's lesson
    # keeps its subject and class inside its cell rather than over the next day's.
    def test_l_emploi_du_temps_du_professeur_tient_dans_la_largeur_d_un_telephone(self):
        self.EnLargeurDeTelephone()
        for page in ("professeur", "mobile.professeur"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(16)
                self.assertEqual(self.ErreursScripts(), [])
                largeur = self.Espace("document.documentElement.clientWidth")
                deconnexion = self.navigateur.find_element(By.ID, "id_deconnexion")
                self.assertLessEqual(self.navigateur.execute_script(
                    "return arguments[0].getBoundingClientRect().right;", deconnexion), largeur)
                cellules = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")
                self.assertEqual(len(cellules), 1, self.Diagnostic())
                debords = self.navigateur.execute_script("""
                    var c = arguments[0], bord = c.getBoundingClientRect().right;
                    return Array.prototype.filter.call(c.querySelectorAll('.ContenuCours'), function (e) {
                      return e.getBoundingClientRect().right > bord || e.scrollWidth > e.clientWidth;
                    }).map(function (e) { return e.textContent; });""", cellules[0])
                self.assertEqual(debords, [])
                self.assertIn("MATHEMATIQUES", cellules[0].text)
                self.Capture(page + "-emploi-du-temps-etroit.png")

    # The demonstration as the README starts it, on free ports, with the programs built beside
    # the server; its spaces' addresses once it printed them, and its own folder.
    def Demonstration(self, processus):
        construits = pathlib.Path(ARGUMENTS.programme).resolve().parents[1]
        env = dict(os.environ, CALVANE_DEMO_CONSTRUIRE="0", CALVANE_SERVE_DIR=str(construits),
                   CALVANE_PORT=str(PortLibre()), CALVANE_DEMO_PORT_ESPACES=str(PortLibre()))
        demo = Processus("demo", [str(pathlib.Path(__file__).resolve().parents[3] / "scripts" / "demo")],
                         self.racine, env)
        processus.append(demo)

        def Publiee():
            if not demo.Vivant():
                raise AssertionError("la démonstration s'est arrêtée : " + demo.erreurs.read_text(errors="replace"))
            sortie = demo.sortie.read_text(errors="replace")
            return sortie if "Ctrl-C" in sortie else None

        sortie = Attendre(Publiee, "la démonstration ne publie pas ses espaces", DELAI_DEMARRAGE)
        adresses = dict((pathlib.Path(m.group(2)).stem, m.group(1)) for m in
                        re.finditer(r"^  (https?://\S+/calvane/(\S+\.html))", sortie, re.M))
        dossier = pathlib.Path(re.search(r"arrivent dans (\S+)/courriels/", sortie).group(1))
        return adresses, dossier

    # In the demonstration, the teacher attaches a document to the homework he sets: the data
    # server keeps it, and the page read again offers it among the documents already given.
    def test_la_demonstration_garde_le_document_joint_au_travail_a_faire(self):
        processus = []
        try:
            adresses, dossier = self.Demonstration(processus)
            fichier = self.racine / "Fiche fractions.txt"
            fichier.write_bytes("Exercice 4 : 3/4 + 1/8\n".encode("utf-8"))
            self.navigateur.get(adresses["professeur"])
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_connexion"), "la connexion ne s'affiche pas")
            self.SeConnecter(*COMPTES["professeur"])
            self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.AttendrePage()
            self.Onglet(28)
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_documents_joints"),
                     "le choix des documents joints ne s'affiche pas : " + self.Diagnostic())[0].send_keys(str(fichier))
            self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys("Faire la fiche jointe")
            lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
            self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
            Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageSaisieCahierDeTextes")
                     == lectures + 1, "la page n'est pas relue : " + self.Diagnostic())
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            self.assertEqual(self.ErreursScripts(), [])
            self.assertIn("Fiche fractions.txt",
                          [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_documents_donnes div")])
            self.assertIn(fichier.read_bytes(), [f.read_bytes() for f in dossier.rglob("*") if f.is_file()
                                                 and f.parent.name != "courriels"])
        finally:
            self.ArreterProgrammes(processus)

    # A save button pressed while nothing changed on the form says so beside it, and nothing goes
    # to the server, on every form of the teacher's that saves only what changed.
    def test_un_enregistrement_sans_changement_le_dit_et_n_envoie_rien(self):
        cas = [
            (13, "#id_enregistrer_appreciations_bulletin"),
            (41, ".EnregistrerAppreciationClasse"),
            (45, "#id_enregistrer_competences"),
            (56, ".EnregistrerEvaluation"),
            (83, "#id_enregistrer_livret"),
            (92, "#id_enregistrer_desiderata"),
        ]
        self.Connecter(self.http, "professeur")
        for onglet, bouton in cas:
            with self.subTest(onglet=onglet):
                self.Onglet(onglet)
                appels = len(self.Espace("GEspace.dialogue.journal"))
                element = Attendre(lambda: self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page " + bouton),
                                   "le bouton ne s'affiche pas : " + self.Diagnostic())[0]
                element.click()
                message = element.find_element(By.XPATH, "following-sibling::*[1]")
                self.assertEqual(message.text, "Aucune saisie n'a changé.")
                self.assertTrue(element.is_enabled())
                self.assertEqual([a["nom"] for a in self.Espace("GEspace.dialogue.journal")[appels:]], [])
                self.assertEqual(self.ErreursScripts(), [])

    # The staff's call sheet names its chooser of the teacher on the page, before it, as it names
    # the week and the lesson.
    def test_la_feuille_d_appel_de_la_vie_scolaire_nomme_le_choix_du_professeur(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        choix = self.navigateur.find_element(By.ID, "id_ressource_onglet")
        libelles = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page label[for='id_ressource_onglet']")
        self.assertEqual([l.text for l in libelles], ["Professeur :"], self.Diagnostic())
        self.assertTrue(libelles[0].is_displayed())
        # On the chooser's line, before it.
        libelle, cadre = libelles[0].rect, choix.rect
        self.assertLess(libelle["x"] + libelle["width"], cadre["x"] + 1)
        self.assertLess(abs(libelle["y"] + libelle["height"] / 2 - cadre["y"] - cadre["height"] / 2), 6)

    # The staff's rooms and the year's holidays: a server whose DUPONT gives his lessons in room
    # 101, whose room 102 is taken on Mondays at 08:00 by a study lesson, whose rooms 103 and
    # laboratory are free, and whose year has Armistice Day, the Christmas and the winter holidays.
    @classmethod
    def ServeurSallesEtVacances(cls):
        if getattr(cls, "salles_et_vacances", None) is None:
            cls.salles_et_vacances = Serveur(cls.racine, "salles-et-vacances", False, cls.processus,
                                             ["--base-demo-salles-cours", "--base-demo-vacances"])
        return cls.salles_et_vacances

    def ContenusDesCours(self):
        return [[e.text for e in c.find_elements(By.CSS_SELECTOR, ".ContenuCours")]
                for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")]

    # The officer reads each room's week from the rooms' tab, which offers the base's rooms: room
    # 101 holds DUPONT's Monday lesson, room 102 its study lesson, room 103 nothing. The rooms
    # are asked once in the session.
    def test_la_vie_scolaire_lit_l_emploi_du_temps_de_chaque_salle(self):
        self.Connecter(self.ServeurSallesEtVacances(), "viescolaire")
        self.Onglet(81)
        self.assertEqual(self.ErreursScripts(), [])
        choix = Select(self.navigateur.find_element(By.ID, "id_ressource_onglet"))
        self.assertEqual([o.text for o in choix.options], ["Salle 101", "Salle 102", "Salle 103", "Laboratoire"],
                         self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "label[for='id_ressource_onglet']").text, "Salle :")
        self.assertEqual(self.ContenusDesCours(), [["MATHEMATIQUES", "DUPONT J.", "4A"]], self.Diagnostic())
        self.Capture("viescolaire-salles.png")
        for salle, contenus in (("Salle 102", [["ETUDE"]]), ("Salle 103", []), ("Salle 101", [["MATHEMATIQUES", "DUPONT J.", "4A"]])):
            with self.subTest(salle=salle):
                Select(self.navigateur.find_element(By.ID, "id_ressource_onglet")).select_by_visible_text(salle)
                self.AttendrePage()
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_ressource_onglet")).first_selected_option.text,
                                 salle)
                self.assertEqual(self.ContenusDesCours(), contenus, self.Diagnostic())
                vide = "Aucun cours cette semaine" in self.navigateur.find_element(By.ID, "id_page").text
                self.assertEqual(vide, not contenus)
        self.assertEqual([a["onglet"] for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "CreneauxLibres"], [81])

    # A staff profile that may not search the free slots has not their tab, whose list of rooms
    # the server then refuses: the rooms' tab offers none, asks none, and the session goes on.
    def test_la_vie_scolaire_sans_recherche_de_creneaux_n_a_pas_la_liste_des_salles(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "salles-sans-creneaux", False, processus,
                              ["--base-demo-salles-cours", "--base-demo-personnel-sans-creneaux"])
            self.Connecter(serveur, "viescolaire")
            onglets = self.Espace("GEspace.onglets")
            self.assertNotIn(93, onglets)
            self.assertIn(81, onglets)
            self.Onglet(81)
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual(self.navigateur.find_elements(By.ID, "id_ressource_onglet"), [])
            self.assertIn("Aucun cours cette semaine", self.navigateur.find_element(By.ID, "id_page").text,
                          self.Diagnostic())
            self.assertEqual([e for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)], [])
            self.assertNotIn("CreneauxLibres", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
            # The session goes on: the next tab is read.
            self.Onglet(11)
            self.assertEqual(self.ErreursScripts(), [])
            self.assertIn("Vacances", self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text)
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # The year's holidays in the holidays' tab, and the timetables that leave out the lessons they
    # fall on: 4A's Monday lesson is in this week's and not in the last week of the Christmas
    # holidays'.
    def test_la_vie_scolaire_lit_les_vacances_que_les_emplois_du_temps_sautent(self):
        self.Connecter(self.ServeurSallesEtVacances(), "viescolaire")
        self.Onglet(11)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Lignes("#id_page tbody tr"), [["Armistice", "11/11/2026", "11/11/2026"],
                                                            ["Vacances de Noël", "19/12/2026", "03/01/2027"],
                                                            ["Vacances d'hiver", "13/02/2027", "28/02/2027"]],
                         self.Diagnostic())
        self.Capture("viescolaire-vacances.png")
        self.Onglet(60)
        self.assertEqual(self.ContenusDesCours(), [["MATHEMATIQUES", "DUPONT J.", "Salle 101"]], self.Diagnostic())
        for semaine, contenus in (("Semaine 18 du 28/12/2026", []), ("Semaine 20 du 11/01/2027", [["MATHEMATIQUES", "DUPONT J.", "Salle 101"]])):
            with self.subTest(semaine=semaine):
                Select(self.navigateur.find_element(By.ID, "id_semaine_emploi")).select_by_visible_text(semaine)
                self.AttendrePage()
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.ContenusDesCours(), contenus, self.Diagnostic())
        self.assertIn("Semaines de cours : 2 à 16, 19 à 24, 27, 29 à 44", self.navigateur.find_element(By.ID, "id_page").text)

    # The school-life staff open a pupil's sheet from the call sheet of her class's lesson, as her
    # teacher does, without the teachers' memos.
    def test_la_vie_scolaire_ouvre_la_fiche_d_un_eleve_depuis_la_feuille_d_appel(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(29)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_feuille_appel .FicheEleve").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        zone = self.navigateur.find_element(By.ID, "id_detail_absences")
        self.assertEqual(zone.find_element(By.TAG_NAME, "h3").text, "Fiche de PETIT Léa", self.Diagnostic())
        identite = dict(self.Lignes("#id_fiche_eleve_identite tbody tr"))
        self.assertEqual((identite.get("Nom"), identite.get("Prénom")), ("PETIT", "Léa"), identite)
        self.assertEqual(dict(self.Lignes("#id_fiche_eleve_scolarite tbody tr")).get("Classe"), "4A")
        appels = [a["nom"] for a in self.Espace("GEspace.dialogue.journal") if a.get("onglet") == 29]
        self.assertIn("FicheEleve", appels)
        self.assertNotIn("ListeMemosEleves", appels)

    # The officer reads Léa's sheet from the call sheet in the sheet's own texts, which the staff's
    # texts script carries: its headings, the names of her schooling's details and what each
    # certificate stands for.
    def test_la_fiche_d_un_eleve_lue_par_la_vie_scolaire_a_les_textes_de_la_fiche(self):
        self.Connecter(self.http, "viescolaire")
        self.Onglet(29)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_feuille_appel .FicheEleve").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Espace("GTraductions.get('FicheEleve.ASSR1')"), "ASSR1")
        zone = self.navigateur.find_element(By.ID, "id_detail_absences")
        titres = [t.text for t in zone.find_elements(By.TAG_NAME, "h4")]
        self.assertEqual(titres[:2], ["Identité", "Scolarité"], self.Diagnostic())
        self.assertIn("Autres contacts", titres)
        scolarite = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_fiche_eleve_scolarite tbody tr")
        noms = [l.find_elements(By.TAG_NAME, "td")[0].text for l in scolarite]
        self.assertEqual(noms[-5:], ["APER", "ASSR1", "ASSR2", "APS", "PSC1"], noms)
        self.assertIn("Utilise un transport scolaire", noms)
        aides = {l.find_elements(By.TAG_NAME, "td")[0].text: l.find_elements(By.TAG_NAME, "td")[0].get_attribute("title")
                 for l in scolarite}
        self.assertEqual((aides["ASSR1"], aides["ASSR2"], aides["PSC1"]),
                         ("Attestation de Sécurité Routière Niveau 1", "Attestation de Sécurité Routière Niveau 2",
                          "Prévention et Secours Civiques de Niveau 1"), aides)
        self.Capture("viescolaire-fiche-eleve.png")

    # Tom, of Léa's class, has no internship: his teacher's internship tab does not offer him, and
    # nothing the page asks is refused.
    def test_la_fiche_de_stage_n_offre_au_professeur_que_les_eleves_qui_ont_un_stage(self):
        self.Connecter(self.ServeurCours(), "professeur")
        self.Onglet(42)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        eleves = Select(self.navigateur.find_element(By.ID, "id_eleve_stage"))
        self.assertEqual([o.text for o in eleves.options], ["PETIT Léa"], self.Diagnostic())
        self.assertTrue(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text.endswith(" - PETIT Léa"))
        self.assertEqual(self.Espace("GEspace.erreurs"), [])

    # The grade sheet read again after a new assessment is saved shows that assessment with the
    # grades just entered, not a blank new one: a grade changed there then changes it, and no
    # second assessment is made.
    def test_la_feuille_relue_apres_un_nouveau_devoir_montre_ce_devoir(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "nouveau-devoir", False, processus)
            self.NotesDeMathsDuProfesseur(serveur)
            avant = len(Select(self.navigateur.find_element(By.ID, "id_devoir_notes")).options)
            self.navigateur.find_element(By.ID, "id_commentaire_devoir").send_keys("Interrogation du jour")
            for note in ("9", "10"):
                champ = self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']")
                champ.clear()
                champ.send_keys(note)
                ecritures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieNotes")
                self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
                Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieNotes")
                         > ecritures, "les notes ne sont pas envoyées")
                self.AttendrePage()
                self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
                devoirs = Select(self.navigateur.find_element(By.ID, "id_devoir_notes"))
                self.assertEqual(len(devoirs.options), avant + 1, [o.text for o in devoirs.options])
                self.assertIn("Interrogation du jour", devoirs.first_selected_option.text)
                self.assertEqual(self.navigateur.find_elements(By.ID, "id_date_devoir"), [])
                self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']")
                                 .get_attribute("value"), note + ",00")
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.ArreterProgrammes(processus)

    # On a phone's width the teacher's text boxes (the homework set, a school-life file's
    # comment, a note to the parents, an internship appraisal) keep inside the window.
    def test_les_zones_de_texte_du_professeur_tiennent_dans_la_largeur_d_un_telephone(self):
        cas = [(28, "id_travail_a_faire"), (20, "id_commentaire_dossier"), (78, "id_observation_carnet"),
               (42, "id_appreciation_stage")]
        self.EnLargeurDeTelephone()
        self.Connecter(self.http, "professeur")
        largeur = self.Espace("document.documentElement.clientWidth")
        for onglet, zone in cas:
            with self.subTest(onglet=onglet):
                self.Onglet(onglet)
                element = Attendre(lambda: self.navigateur.find_elements(By.ID, zone),
                                   "la zone de texte ne s'affiche pas : " + self.Diagnostic())[0]
                self.assertLessEqual(self.navigateur.execute_script(
                    "return arguments[0].getBoundingClientRect().right;", element), largeur)
        self.assertEqual(self.ErreursScripts(), [])

    # In a pupil's school-life file, each event of a heading is titled by its own kind: Léa's
    # lateness as a lateness, her detention as a punishment, neither as an absence.
    def test_les_evenements_du_dossier_de_vie_scolaire_portent_leur_nature(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(20)
        self.assertEqual(self.ErreursScripts(), [])
        vue = self.VueXml()
        self.assertIsNotNone(vue, self.Diagnostic())
        self.assertIn("Retard", vue["sections"], vue)
        self.assertIn("Punition", vue["sections"], vue)
        self.assertNotIn("Absence", vue["sections"], vue)

    # 4A's outing cancels the Monday maths lesson of week 28: the teacher's timetable of that week
    # says the lesson is cancelled because the class is away, those of the weeks around it do not.
    def test_le_cours_annule_par_la_sortie_de_la_classe_se_lit_annule(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(16)
        for semaine, statuts in ((27, []), (28, ["Classe absente"]), (29, [])):
            with self.subTest(semaine=semaine):
                lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageEmploiDuTemps")
                Select(self.navigateur.find_element(By.ID, "id_semaine_emploi")).select_by_index(semaine - 1)
                Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("PageEmploiDuTemps")
                         > lectures, "la semaine choisie n'est pas lue")
                self.AttendrePage()
                cellules = Attendre(lambda: self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours"),
                                    "le cours ne s'affiche pas : " + self.Diagnostic())
                self.assertEqual(len(cellules), 1, self.Diagnostic())
                self.assertIn("MATHEMATIQUES", cellules[0].text)
                self.assertEqual([e.text for e in cellules[0].find_elements(By.CSS_SELECTOR, ".StatutCours")], statuts)
        self.assertEqual(self.ErreursScripts(), [])


    # A family's day: the pupil's and the parents' pages as they read them.

    # Léa's home page: the quizzes she has to answer read as her quiz tab lists them, each last
    # grade's quiz by its name, and nothing wider than the page.
    def test_les_qcm_et_les_dernieres_notes_de_l_accueil_de_l_eleve_se_lisent_en_mots(self):
        self.Connecter(self.ServeurDeuxEnfants(), "eleve")
        self.Onglet(7)
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_accueil_qcm th")]
        self.assertEqual(entetes, ["Exercice", "Matière", "Classe", "Questions", "Disponible du", "au"], self.Diagnostic())
        debut = horloge_essai.Aujourdhui().strftime("%d/%m/%Y")
        lignes = sorted(self.Lignes("#id_accueil_qcm .ExecutionQCM"))
        self.assertEqual([l[:3] + l[4:5] for l in lignes], [["Fractions égales", "Français", "4A", debut]], lignes)
        notes = [l.strip() for l in self.navigateur.find_element(By.ID, "id_accueil_Notes").text.splitlines()]
        self.assertIn("QCM Fractions égales", notes, notes)
        self.assertEqual([l for l in notes if "{" in l or "qcm" in l], [], notes)
        self.assertLessEqual(*self.Espace("[document.documentElement.scrollWidth, window.innerWidth]"))

    # In a phone's width, a lesson's subject breaks inside its day's column of the timetable
    # rather than running over the next day's.
    def test_l_emploi_du_temps_dans_la_largeur_d_un_telephone_garde_chaque_cours_dans_sa_colonne(self):
        self.navigateur.set_window_size(500, 900)
        try:
            for page in ("mobile.eleve", "eleve"):
                with self.subTest(page=page):
                    self.Connecter(self.http, page)
                    self.Onglet(16)
                    self.assertEqual(self.ErreursScripts(), [])
                    debords = self.Espace("""Array.prototype.map.call(document.querySelectorAll("#id_grille td.Cours"),
                        function (c) { return [c.textContent, c.scrollWidth - c.clientWidth]; })""")
                    self.assertTrue(debords, self.Diagnostic())
                    self.assertEqual([d for d in debords if d[1] > 0], [], debords)
        finally:
            self.navigateur.set_window_size(1280, 900)


    # In a phone's width the banner keeps the child chooser and the logout inside the window: the
    # page scrolls down, never sideways, and no button is cut at its edge.
    def test_le_bandeau_dans_la_largeur_d_un_telephone_reste_dans_la_fenetre(self):
        serveur = self.ServeurDeuxEnfants()
        self.navigateur.set_window_size(500, 900)
        try:
            for page in ("mobile.parent", "parent", "mobile.eleve"):
                with self.subTest(page=page):
                    self.Connecter(serveur, page)
                    self.assertEqual(self.ErreursScripts(), [])
                    mesures = self.Espace("""{largeur: window.innerWidth, page: document.documentElement.scrollWidth,
                        bandeau: Array.prototype.map.call(document.querySelectorAll(".Bandeau > *"), function (e) {
                          return [e.id || e.className, Math.ceil(e.getBoundingClientRect().right)]; })}""")
                    self.assertLessEqual(mesures["page"], mesures["largeur"], mesures)
                    self.assertEqual([e for e in mesures["bandeau"] if e[1] > mesures["largeur"]], [], mesures)
                    self.assertEqual(bool(self.navigateur.find_elements(By.ID, "id_membre")), "parent" in page)
        finally:
            self.navigateur.set_window_size(1280, 900)


    # In a phone's width the family's answer to a news item's question fits the window: its text
    # field is not cut at the window's edge.
    def test_la_reponse_a_une_actualite_dans_la_largeur_d_un_telephone_reste_dans_la_fenetre(self):
        self.navigateur.set_window_size(500, 900)
        try:
            self.Connecter(self.ServeurQuestionnaires(), "parent")
            self.Onglet(8)
            self.assertEqual(self.ErreursScripts(), [])
            mesures = self.Espace("""{largeur: document.documentElement.clientWidth, page: document.documentElement.scrollWidth,
                champs: Array.prototype.map.call(document.querySelectorAll("#id_page .ReponseActualite, #id_page textarea"),
                  function (e) { return [e.id, Math.ceil(e.getBoundingClientRect().right)]; })}""")
            self.assertTrue([c for c in mesures["champs"] if c[0].endswith("_texte")], self.Diagnostic())
            self.assertEqual([c for c in mesures["champs"] if c[1] > mesures["largeur"]], [], mesures)
            self.assertLessEqual(mesures["page"], mesures["largeur"], mesures)
        finally:
            self.navigateur.set_window_size(1280, 900)


    # The class's results of the school booklet name the service of each line, as the pupil's
    # lines name it: Léa and her father tell the maths lines from the French ones.
    def test_les_resultats_de_la_classe_du_livret_scolaire_nomment_leur_service(self):
        for page, zone in (("eleve", "#id_page"), ("parent", "#id_livret_enfant")):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(83)
                Attendre(lambda: self.navigateur.find_elements(By.CSS_SELECTOR, zone + " table"),
                         "le livret ne s'affiche pas : " + self.Diagnostic())
                self.assertEqual(self.ErreursScripts(), [])
                tables = [t for t in self.navigateur.find_elements(By.CSS_SELECTOR, zone + " table.TableDonnees")
                          if "Effectif classé" in [c.text for c in t.find_elements(By.TAG_NAME, "th")]]
                self.assertTrue(tables, self.Diagnostic())
                entetes = [c.text for c in tables[0].find_elements(By.TAG_NAME, "th")]
                rang = entetes.index("Service")
                lignes = [[c.text for c in l.find_elements(By.TAG_NAME, "td")]
                          for l in tables[0].find_elements(By.CSS_SELECTOR, "tr.LigneDonnees")]
                self.assertEqual([(l[rang], l[rang + 1]) for l in lignes],
                                 [(service, periode) for service in ("MATHEMATIQUES / DUPONT", "Français / DUPONT")
                                  for periode in ("Trim1", "Trim2", "Trim3", "Année")], lignes)


    # On his phone, whose space has no school-life tab, the father's home block of school life
    # opens no tab and, with nothing to justify, says so rather than telling of the year's
    # events; on the desktop space the block opens that tab.
    def test_l_accueil_du_parent_sur_mobile_ne_promet_pas_d_onglet_de_vie_scolaire(self):
        self.Connecter(self.http, "mobile.parent")
        self.Onglet(7)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn(19, self.Espace("GEspace.onglets"))
        bloc = self.navigateur.find_element(By.ID, "id_accueil_VieScolaire")
        self.assertEqual(bloc.find_elements(By.CSS_SELECTOR, ".LienOnglet"), [])
        self.assertNotIn("de l'année", bloc.text)
        if not bloc.find_elements(By.CSS_SELECTOR, ".EvenementVieScolaire"):
            self.assertEqual(bloc.text.splitlines()[1:], ["Aucun évènement à justifier."], bloc.text)
        self.Capture("mobile.parent-accueil-vie-scolaire.png")
        self.Connecter(self.http, "parent")
        self.Onglet(7)
        liens = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_accueil_VieScolaire .LienOnglet")
        self.assertEqual([l.get_attribute("data-onglet") for l in liens], ["19"], self.Diagnostic())

    # The home page's school-life block lists the absence the teacher's roll call gave Léa today,
    # still to justify, as her school-life tab does (on the phone's space too, which has no such
    # tab); its menu block gives the day's dishes when the week's menus have some for today.
    def test_l_accueil_de_la_famille_montre_l_absence_a_justifier_et_le_menu_du_jour(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(29)
        self.EnregistrerAppel("PETIT Léa", True)
        try:
            self.Connecter(self.http, "parent")
            self.Onglet(19)
            absences = [l for l in self.Lignes("#id_vie_scolaire .EvenementVieScolaire") if l[0] == "Absence"]
            self.assertEqual(len(absences), 1, self.Diagnostic())
            debut = datetime.datetime.strptime(absences[0][1], "%d/%m/%Y %H:%M")
            # The block holds the events of the last days up to now.
            attendues = absences if debut <= horloge_essai.Maintenant() else []
            self.Onglet(10)
            jour = horloge_essai.Aujourdhui().strftime("%d/%m/%Y")
            menus = [l[2] for l in self.Lignes("#id_menus .RepasMenu") if l[0].endswith(jour)]
            for page in ("parent", "mobile.eleve"):
                with self.subTest(page=page):
                    self.Connecter(self.http, page)
                    self.Onglet(7)
                    self.assertEqual(self.ErreursScripts(), [])
                    self.assertEqual(self.Lignes("#id_accueil_VieScolaire .EvenementVieScolaire"), attendues, self.Diagnostic())
                    menu = self.navigateur.find_element(By.ID, "id_accueil_MenuDeLaCantine").text.splitlines()
                    self.assertEqual(menu[1:2], ["Aujourd'hui : " + menus[0]] if menus else ["Les menus de la semaine."], menu)
        finally:
            self.Connecter(self.http, "professeur")
            self.Onglet(29)
            self.EnregistrerAppel("PETIT Léa", False)


    # Léa's week 10 has two lessons on Monday at 08:00, her class's and that of a part of it: her
    # timetable shows both in the same cell, each with its sheet.
    def test_deux_cours_de_la_meme_heure_paraissent_tous_deux_a_l_emploi_du_temps(self):
        self.Connecter(self.http, "eleve")
        self.Onglet(16)
        Select(self.navigateur.find_element(By.ID, "id_semaine_emploi")).select_by_index(9)
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        cellules = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")
        self.assertEqual(len(cellules), 1, self.Diagnostic())
        lecons = [[c.text for c in l.find_elements(By.CSS_SELECTOR, ".HeureCours, .ContenuCours")]
                  for l in cellules[0].find_elements(By.CSS_SELECTOR, ".CoursSimultane")]
        self.assertEqual(lecons, [["08:00", "MATHEMATIQUES", "DUPONT J."], ["08:00", "MATHEMATIQUES", "DUPONT J.", "<4A>"]],
                         self.Diagnostic())
        self.assertEqual(len(cellules[0].find_elements(By.CSS_SELECTOR, ".FicheCours")), 2)


    # 4A's outing of week 28 cancels its Monday lesson, and the school does not publish cancelled
    # lessons to the families: Léa's and her father's timetables of that week have no lesson, as
    # her calendar feed has none, while week 27 keeps its Monday lesson.
    def test_un_cours_annule_que_l_etablissement_ne_publie_pas_quitte_l_emploi_du_temps_de_la_famille(self):
        for page in ("eleve", "mobile.parent"):
            self.Connecter(self.http, page)
            self.Onglet(16)
            for semaine, lecons in ((27, 1), (28, 0)):
                with self.subTest(page=page, semaine=semaine):
                    Select(self.navigateur.find_element(By.ID, "id_semaine_emploi")).select_by_index(semaine - 1)
                    self.AttendrePage()
                    self.assertEqual(self.ErreursScripts(), [])
                    reponse = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "PageEmploiDuTemps"]
                    self.assertTrue(reponse, self.Diagnostic())
                    self.assertEqual(len(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_grille td.Cours")), lecons,
                                     self.Diagnostic())


    # Léa's internship sheet says who her tutor and her teacher are, not two names alone, while
    # neither has written his appraisal yet: hers and her father's, on programs of their own whose
    # base has the company.
    def test_la_fiche_de_stage_de_la_famille_dit_qui_est_le_tuteur(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "stage-tuteur", False, processus, ["--base-demo-entreprise"])
            for page in ("eleve", "parent"):
                with self.subTest(page=page):
                    self.Connecter(serveur, page)
                    self.Onglet(42)
                    self.assertEqual(self.ErreursScripts(), [])
                    champs = {l.find_element(By.TAG_NAME, "th").text: l.find_element(By.TAG_NAME, "td").text
                              for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_vue_xml tr.LigneDonnees")}
                    self.assertEqual({c: champs.get(c) for c in ("Entreprise", "Maître de stage", "Professeur")},
                                     {"Entreprise": "Librairie du Centre", "Maître de stage": "LEROY Marc",
                                      "Professeur": "DUPONT Jean"}, self.Diagnostic())
                    titres = [t.text for t in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_vue_xml .TitreSection")]
                    self.assertEqual([t for t in titres if t in ("LEROY Marc", "DUPONT Jean")], [], titres)
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # The phone spaces on a phone's screen

    # Each tab of a phone space, on a touch screen of a phone's width: the page never reaches past
    # the window's right edge (the person would have to scroll sideways to reach the logout button
    # or the last column), no cell's text runs over the next one, and every control is large
    # enough for a finger.
    LARGEURS_TELEPHONE = (360, 412)
    TAILLE_DOIGT = 24

    SONDE_TELEPHONE = """
        var largeur = arguments[0], taille = arguments[1], defauts = [];
        if (document.documentElement.scrollWidth > largeur)
          defauts.push("page large de " + document.documentElement.scrollWidth);
        var controles = document.querySelectorAll("button, select, input:not([type=hidden]), textarea");
        for (var i = 0; i < controles.length; i++) {
          var boite = controles[i].getBoundingClientRect();
          if (boite.width === 0) continue;
          var nom = controles[i].tagName + "#" + controles[i].id + " " + (controles[i].textContent || controles[i].value || "").trim().slice(0, 20);
          if (boite.right > largeur + 0.5) defauts.push(nom + " hors de l'écran (" + Math.round(boite.right) + ")");
          if (boite.height < taille || boite.width < taille)
            defauts.push(nom + " trop petit (" + Math.round(boite.width) + "x" + Math.round(boite.height) + ")");
        }
        // A cell whose text runs out of it lays that text over its neighbour's.
        var cases = document.querySelectorAll("#id_page td, #id_page th");
        for (var j = 0; j < cases.length; j++)
          if (cases[j].scrollWidth > cases[j].clientWidth + 1)
            defauts.push(cases[j].tagName + " " + cases[j].textContent.trim().slice(0, 20) + " déborde de sa case");
        return defauts;
    """

    def VerifierEspaceSurTelephone(self, page, largeur):
        self.navigateur.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                        {"width": largeur, "height": 780, "deviceScaleFactor": 2, "mobile": True})
        self.navigateur.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        try:
            self.Connecter(self.http, page)
            table = []
            for onglet in self.Espace("GEspace.onglets"):
                self.Onglet(onglet)
                defauts = self.navigateur.execute_script(self.SONDE_TELEPHONE, largeur, self.TAILLE_DOIGT)
                defauts += ["script : " + e for e in self.ErreursScripts()]
                if defauts:
                    self.Capture("%s-%d-onglet-%d.png" % (page, largeur, onglet))
                    table.append((onglet, defauts))
            self.assertEqual(table, [], "%s à %d pixels" % (page, largeur))
        finally:
            self.navigateur.get("about:blank")
            self.navigateur.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            self.navigateur.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_chaque_onglet_de_l_eleve_tient_sur_l_ecran_d_un_telephone(self):
        for largeur in self.LARGEURS_TELEPHONE:
            with self.subTest(largeur=largeur):
                self.VerifierEspaceSurTelephone("mobile.eleve", largeur)

    def test_chaque_onglet_du_parent_tient_sur_l_ecran_d_un_telephone(self):
        for largeur in self.LARGEURS_TELEPHONE:
            with self.subTest(largeur=largeur):
                self.VerifierEspaceSurTelephone("mobile.parent", largeur)

    def test_chaque_onglet_du_professeur_tient_sur_l_ecran_d_un_telephone(self):
        for largeur in self.LARGEURS_TELEPHONE:
            with self.subTest(largeur=largeur):
                self.VerifierEspaceSurTelephone("mobile.professeur", largeur)

    # The latenesses the school-life officer lists on days of the first term, whose school life
    # closes on 2 December, are those Léa's card counts (hers) and her class's council (4A's).
    def test_les_retards_du_premier_trimestre_listes_par_la_vie_scolaire_sont_comptes(self):
        self.Connecter(self.http, "viescolaire")
        retards = [(l[0], datetime.datetime.strptime(l[3][:10], "%d/%m/%Y").date())
                   for l in self.AbsencesEtRetardsDeLAnnee() if l[1:3] == ["4A", "Retard"]]
        self.assertTrue(retards, self.Diagnostic())
        premier = min(jour for _, jour in retards)
        annee = premier.year if premier.month >= 9 else premier.year - 1
        dans_le_trimestre = [eleve for eleve, jour in retards
                             if datetime.date(annee, 9, 1) <= jour <= datetime.date(annee, 12, 2)]
        self.assertIn("PETIT Léa", dans_le_trimestre, retards)
        for page, onglet, compte in (("eleve", 13, dans_le_trimestre.count("PETIT Léa")),
                                     ("professeur", 41, len(dans_le_trimestre))):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertIn(["Retards", str(compte)], self.Lignes("#id_absences_bulletin .AbsenceBulletin"),
                              self.Diagnostic())

    # The homework the teacher sets at this week's lesson is due at his next one: the lesson he
    # set it at has none due, the next week's lesson lists it as given at the first. It stays in
    # the base: the case's name sorts after the cases that count the pupil's homework.
    def test_le_travail_donne_au_cours_est_a_faire_pour_le_cours_suivant(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(28)
        pour_le = {l.find_element(By.TAG_NAME, "th").text: l.find_element(By.TAG_NAME, "td").text
                   for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_cdt tbody tr")}
        donne_le = pour_le["Début"][:10]
        travail = "Refaire l'exercice du %s" % donne_le
        self.navigateur.find_element(By.ID, "id_travail_a_faire").send_keys(travail)
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("TAFCours")
        self.navigateur.find_element(By.ID, "id_enregistrer_travail").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("TAFCours") > lectures,
                 "la page n'est pas relue")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.ID, "id_travail_du_cours").text.splitlines(),
                         ["Travail à faire pour ce cours", "Aucun travail à faire pour ce cours."], self.Diagnostic())
        options, titre = self.ChoisirSemaineSuivante()
        self.assertIn(pour_le["Travail à faire pour le"], titre, self.Diagnostic())
        du_cours = self.navigateur.find_element(By.ID, "id_travail_du_cours").text
        self.assertIn(travail, du_cours, self.Diagnostic())
        self.assertIn("Donné le %s" % donne_le[:5], du_cours)
        self.assertEqual(self.ErreursScripts(), [])

    # Small things a school reading its spaces would see: headings and heading rows with nothing
    # under them or in them.

    # The headings of the XML view of the page shown, each with the text of what follows it.
    def SectionsDeLaVueXml(self):
        return self.navigateur.execute_script("""
            return Array.prototype.map.call(document.querySelectorAll("#id_vue_xml .TitreSection"), function (t) {
              return [t.textContent, t.nextElementSibling ? t.nextElementSibling.textContent.trim() : ""]; });""")

    def test_mon_entreprise_n_a_pas_de_titre_sans_contenu(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "entreprise-titres", False, processus, ["--base-demo-entreprise"])
            self.ConnecterTuteur(serveur)
            self.Onglet(69)
            self.assertEqual(self.ErreursScripts(), [])
            sections = self.SectionsDeLaVueXml()
            self.assertTrue(sections, self.Diagnostic())
            self.assertEqual([t for t, contenu in sections if not contenu], [], sections)
            # The entry form is still offered, the setting that offers it being read, not shown.
            self.assertTrue(self.navigateur.find_elements(By.ID, "id_enregistrer_entreprise"), self.Diagnostic())
        finally:
            self.ArreterProgrammes(processus)

    def test_la_fiche_du_cours_n_a_pas_de_ligne_de_titres_vide(self):
        self.Connecter(self.http, "eleve")
        self.Onglet(16)
        self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .FicheCours").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        entetes = [[c.text for c in l.find_elements(By.TAG_NAME, "th")]
                   for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_fiche_cours thead tr")]
        self.assertEqual([l for l in entetes if not any(l)], [], entetes)
        self.assertIn("Date", dict(self.Lignes("#id_fiche_cours_0 tbody tr")), self.Diagnostic())

    # Hugo, in 3C this year, has no past year: his follow-up's class line names his class.
    def test_le_suivi_pluriannuel_d_un_eleve_sans_passe_nomme_sa_classe(self):
        self.ConnecterCompte(self.ServeurBrevet(), "eleve", "hugo.roche", "Demo9")
        self.Onglet(44)
        self.assertEqual(self.ErreursScripts(), [])
        lignes = self.Lignes("#id_suivi_pluriannuel tr.SuiviPluriannuel")
        self.assertTrue(lignes, self.Diagnostic())
        self.assertEqual(lignes[0][0], "Classe", lignes)
        self.assertEqual(lignes[0][-1], "3C", lignes)
        self.assertNotIn("", lignes[0], lignes)

    # The class line of a booklet gives the class's average and the list of its pupils' averages:
    # two columns that read apart.
    def test_le_livret_de_l_eleve_distingue_la_moyenne_de_la_classe_et_celles_de_ses_eleves(self):
        for compte in (None, ("hugo.roche", "Demo9")):
            with self.subTest(compte=compte):
                if compte:
                    self.ConnecterCompte(self.ServeurBrevet(), "eleve", *compte)
                else:
                    self.Connecter(self.http, "eleve")
                self.Onglet(83)
                self.assertEqual(self.ErreursScripts(), [])
                entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page thead th")]
                self.assertEqual({e for e in entetes if e.startswith("Moyenne") and e.endswith("de la classe")},
                                 {"Moyenne de la classe"}, entetes)
                self.assertIn("Moyennes des élèves", entetes)


    # The academy's inspector, in the inspectors' space: the teacher he inspects, each tab of his
    # space shown in words, and a teacher he does not inspect refused by the server. On programs
    # of their own, whose base has the inspector.

    def ConnecterInspecteur(self, serveur):
        self.Ouvrir(serveur, "academie")
        self.SeConnecter("helene.vidal", "Demo11")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()

    def test_l_inspecteur_parcourt_les_onglets_du_professeur_qu_il_inspecte(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "academie", False, processus, ["--base-demo-academie"])
            # The teacher he does not inspect, as his own space numbers him.
            self.Ouvrir(serveur, "professeur")
            self.SeConnecter("luc.fabre", "Demo12")
            self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.AttendrePage()
            fabre = self.Espace("GElementSignature(GEspace.Ressource())")
            self.ConnecterInspecteur(serveur)
            self.assertEqual([e.get("L") for e in self.Espace("GEspace.Enfants()")], ["DUPONT J."],
                             self.Diagnostic())
            self.assertEqual(self.Espace("GEspace.membre.L"), "DUPONT J.")
            onglets = self.Espace("GEspace.onglets")
            # Each tab shows DUPONT's maths lesson of 4A: his week, and the homework book's entry
            # of that lesson, under a chooser of his class.
            attendus = {16: ("#id_page .Cours", "MATHEMATIQUES"),
                        17: ("#id_contenus_cours tr", "MATHEMATIQUES")}
            self.assertEqual(sorted(onglets), sorted(attendus), self.Diagnostic())
            for onglet in onglets:
                with self.subTest(onglet=onglet):
                    self.Onglet(onglet)
                    message = self.Message()
                    self.assertNotIn("Erreur", message, self.Diagnostic())
                    self.assertNotIn("pas disponible", message, self.Diagnostic())
                    selecteur, texte = attendus[onglet]
                    self.assertIn(texte, " ".join(e.text for e in self.navigateur.find_elements(By.CSS_SELECTOR, selecteur)),
                                  self.Diagnostic())
                    self.assertEqual(self.ErreursScripts(), [])
                    self.Capture("academie-onglet-%d.png" % onglet)
            # The client offers no other teacher; one asked all the same is the server's refusal,
            # shown in its words.
            self.navigateur.execute_script("GEspace.membre = arguments[0];", fabre)
            self.Onglet(onglets[0])
            refus = self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur")
            self.assertEqual(len(refus), 1, self.Diagnostic())
            self.assertNotRegex(refus[0].text, r"^\s*$|[A-Z][a-z]+_[A-Za-z]", self.Diagnostic())
            self.assertNotIn("DUPONT", self.navigateur.find_element(By.ID, "id_page").text)
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()


    # The spaces as a school uses them: a narrow window, the periods of the grade pages, the
    # inspector's homework book, the lesson sheet on a phone.

    # A desktop space in a window 500 pixels wide: a table or a graph wider than the window
    # scrolls inside the page, which never reaches past the window's right edge.
    def test_une_fenetre_de_500_pixels_garde_chaque_colonne_sans_defiler_la_page(self):
        self.navigateur.set_window_size(500, 900)
        self.addCleanup(self.navigateur.set_window_size, 1280, 900)
        Attendre(lambda: self.Espace("window.innerWidth") <= 510, "la fenêtre ne se rétrécit pas")
        cas = [("professeur", 25), ("parent", 19), ("parent", 38), ("eleve", 87), ("viescolaire", 72)]
        debordants = []
        for page, onglet in cas:
            with self.subTest(page=page, onglet=onglet):
                self.Connecter(self.http, page)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                mesures = self.navigateur.execute_script("""
                    var page = document.getElementById('id_page');
                    var large = Array.prototype.reduce.call(page.querySelectorAll('table, img'), function (m, e) {
                      return Math.max(m, e.getBoundingClientRect().width);
                    }, 0);
                    return {document: document.documentElement.scrollWidth, fenetre: document.documentElement.clientWidth,
                            large: large, defilement: page.scrollWidth, boite: page.clientWidth,
                            debord: getComputedStyle(page).overflowX};""")
                self.assertLessEqual(mesures["document"], mesures["fenetre"], mesures)
                # A table or graph wider than the page's box scrolls inside it.
                if mesures["large"] > mesures["boite"]:
                    debordants.append((page, onglet))
                    self.assertIn(mesures["debord"], ("auto", "scroll"), mesures)
                    self.assertGreaterEqual(mesures["defilement"], mesures["large"], mesures)
        # Most of these pages hold a table wider than a 500-pixel window: the case sees the
        # scrolling it guards, not pages that happen to fit.
        self.assertGreaterEqual(len(debordants), 3, debordants)

    # The options of a chooser, the chosen one marked.
    def Options(self, identifiant):
        return [o.text + (" *" if o.is_selected() else "")
                for o in Select(self.navigateur.find_element(By.ID, identifiant)).options]

    # The grade sheet offers the periods of the service's classes and opens on today's default
    # period when its class has it: 4A has its first term only, so the sheet is of that term;
    # once the sheet names the second term (today's) among 4A's, the sheet is read again on it,
    # and the first term chosen again reads the first.
    def test_la_feuille_de_notes_offre_les_periodes_de_ses_classes_et_s_ouvre_sur_celle_du_jour(self):
        self.Connecter(self.http, "professeur")
        self.navigateur.execute_script("""
            var dialogue = GEspace.dialogue, appeler = dialogue.Appeler.bind(dialogue);
            window.periodesLues = [];
            window.avecDeuxiemeTrimestre = false;
            dialogue.Appeler = function (aNom, aAppel) {
              if (aNom === "PageNotes") window.periodesLues.push((/<Periode N="([^"]*)"/.exec(aAppel.xml) || [])[1]);
              return appeler(aNom, aAppel).then(function (aReponse) {
                if (aNom !== "PageNotes" || !window.avecDeuxiemeTrimestre) return aReponse;
                var objet = typeof aReponse.xml === "object";
                var texte = String(objet ? aReponse.xml.V : aReponse.xml).replace(
                  /<PeriodeParDefaut N="([^"]*)" L="([^"]*)"\\/>/, '<Periode G="2" N="$1" L="$2"/>$&');
                if (objet) aReponse.xml.V = texte; else aReponse.xml = texte;
                return aReponse;
              });
            };""")
        self.Onglet(23)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Options("id_periode_notes"), ["Trimestre 1 *"], self.Diagnostic())
        premier = self.Espace("window.periodesLues")
        self.assertEqual(len(premier), 1, premier)
        self.navigateur.execute_script("window.periodesLues = []; window.avecDeuxiemeTrimestre = true;")
        self.navigateur.find_element(By.ID, "id_onglet_23").click()
        self.AttendrePage()
        self.assertEqual(self.Options("id_periode_notes"), ["Trimestre 1", "Trimestre 2 *"], self.Diagnostic())
        lues = self.Espace("window.periodesLues")
        self.assertEqual(len(lues), 2, lues)
        self.assertEqual(lues[0], premier[0])
        self.assertNotEqual(lues[1], premier[0])
        Select(self.navigateur.find_element(By.ID, "id_periode_notes")).select_by_visible_text("Trimestre 1")
        self.AttendrePage()
        self.assertEqual(self.Espace("window.periodesLues")[2:], premier)
        self.assertEqual(self.Options("id_periode_notes"), ["Trimestre 1 *", "Trimestre 2"], self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])

    # A family's transcript and report card offer the terms published for the pupil and open on
    # today's default period when it is one of them: with the first term alone published, on the
    # first; once the set-up also offers the second (today's), on the second.
    def test_le_releve_et_le_bulletin_s_ouvrent_sur_la_periode_du_jour_quand_elle_est_publiee(self):
        for page, onglet, requete in (("eleve", 12, "PageReleve"), ("parent", 13, "PageBulletins")):
            with self.subTest(page=page, onglet=onglet):
                self.Connecter(self.http, page)
                self.navigateur.execute_script("""
                    var dialogue = GEspace.dialogue, appeler = dialogue.Appeler.bind(dialogue), requete = arguments[0];
                    window.periodesLues = [];
                    dialogue.Appeler = function (aNom, aAppel) {
                      if (aNom === requete) window.periodesLues.push((/<Periode N="([^"]*)"/.exec(aAppel.xml) || [])[1]);
                      return appeler(aNom, aAppel);
                    };""", requete)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Options("id_periode_%d" % onglet), ["Trimestre 1 *"], self.Diagnostic())
                description = self.Espace("GEspace.DescriptionOnglet(%d)" % onglet)
                premier = description["Periode"][0]["N"]
                parDefaut = description["PeriodeParDefaut"][0]
                self.assertEqual(parDefaut["L"], "Trimestre 2")
                self.assertEqual(self.Espace("window.periodesLues"), [premier])
                self.navigateur.execute_script(
                    "GEspace.DescriptionOnglet(arguments[0]).Periode.push({G: 2, N: arguments[1].N, L: arguments[1].L});",
                    onglet, parDefaut)
                self.navigateur.find_element(By.ID, "id_onglet_%d" % onglet).click()
                self.AttendrePage()
                self.assertEqual(self.Espace("window.periodesLues"), [premier, parDefaut["N"]])

    # On a day of the first term, today's default period is the first term, which the family's
    # transcript and report card publish: each opens on it at once, with one read, on a server
    # and data server of their own at that day.
    @unittest.skipIf(horloge_essai.A_L_HEURE_DE_LA_MACHINE, "programmes instrumentés : heure de la machine")
    def test_au_premier_trimestre_le_releve_et_le_bulletin_s_ouvrent_sur_le_premier(self):
        serveur = Serveur(self.racine, "premier-trimestre", False, self.processus,
                          decalage=horloge_essai.DecalagePour(datetime.datetime(2026, 11, 10, 10, 0)))
        for page, onglet, requete in (("eleve", 12, "PageReleve"), ("parent", 13, "PageBulletins")):
            with self.subTest(page=page, onglet=onglet):
                self.Connecter(serveur, page)
                self.EspionnerPeriodes(requete)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Options("id_periode_%d" % onglet), ["Trimestre 1 *"], self.Diagnostic())
                description = self.Espace("GEspace.DescriptionOnglet(%d)" % onglet)
                self.assertEqual([p["L"] for p in description["PeriodeParDefaut"]], ["Trimestre 1"])
                self.assertEqual(description["PeriodeParDefaut"][0]["N"], description["Periode"][0]["N"])
                self.assertEqual(self.Espace("window.periodesLues"), [description["Periode"][0]["N"]])

    # The inspector reads the homework set at each lesson of his teacher's homework book, with
    # the day it is due, beside the entry's date and subject.
    def test_l_inspecteur_lit_le_travail_donne_a_chaque_cours_du_cahier_de_textes(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "academie-cahier", False, processus, ["--base-demo-academie"])
            self.ConnecterInspecteur(serveur)
            self.Onglet(17)
            self.assertEqual(self.ErreursScripts(), [])
            entetes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_contenus_cours th")]
            self.assertEqual(entetes, ["Date", "Matière", "Contenu", "Travail à faire"], self.Diagnostic())
            self.assertEqual(self.Lignes("#id_contenus_cours tbody tr"),
                             [["31/08/2026 08:00", "MATHEMATIQUES", "", "Exercices 1 à 3 page 12 (pour le 07/09/2026)"]],
                             self.Diagnostic())
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # On a phone's width the lesson's sheet, written under the week's grid, is brought into the
    # screen when the lesson's button asks for it.
    def test_la_fiche_du_cours_se_voit_sur_un_telephone_quand_elle_s_ouvre(self):
        self.EnLargeurDeTelephone()
        for page in ("eleve", "professeur"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(16)
                self.navigateur.find_element(By.CSS_SELECTOR, "#id_grille td.Cours .FicheCours").click()
                self.AttendrePage()
                self.assertEqual(self.ErreursScripts(), [])
                titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_fiche_cours h3")
                self.assertEqual(titre.text, "Fiche du cours - MATHEMATIQUES")
                haut, hauteur = self.navigateur.execute_script(
                    "return [arguments[0].getBoundingClientRect().top, window.innerHeight];", titre)
                self.assertGreaterEqual(haut, 0)
                self.assertLess(haut, hauteur)



    # The school booklet laid out as the booklet is: the pupil's lines under the booklet's own
    # headings, the class's results apart, every value written as a person reads it; the
    # teacher's entries read back in it.

    # A server whose base has, beside the final-year class and Hugo's booklet, class 1S: Inès
    # GARNIER follows the preset stream "1ère S", whose booklet heads its teachings with the
    # stream's official titles; started for the lot whose cases ask for it.
    @classmethod
    def ServeurLivretLycee(cls):
        if getattr(cls, "livret_lycee", None) is None:
            cls.livret_lycee = Serveur(cls.racine, "livret-lycee", False, cls.processus,
                                       ["--base-demo-brevet", "--base-demo-livret-filiere", "--base-demo-livret-lycee"])
        return cls.livret_lycee

    def LignesLivret(self, selecteur):
        return [[c.text for c in l.find_elements(By.CSS_SELECTOR, "td, th")]
                for l in self.navigateur.find_elements(By.CSS_SELECTOR, selecteur)]

    def EntetesLivret(self, selecteur):
        return [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, selecteur + " thead th")]

    # Nothing of the page reads as a member of the reply, a heading left empty or a Boolean.
    def VerifierLivretEnMots(self, zone):
        texte = self.navigateur.find_element(By.CSS_SELECTOR, zone).text
        for brut in ("Titre enseignement", "Meta matiere", "Item ls", "Pied de page", "Liste livret", "Nombre de périodes",
                     "Avec filiere", "Libelle enseignement", "Rang total", "Nb eleves"):
            self.assertNotIn(brut, texte)
        self.assertNotRegex(texte, r"true|false|undefined|NaN|\[object")
        cellules = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, zone + " td")]
        self.assertEqual([c for c in cellules if c in ("oui", "non")], [])
        self.assertNotIn("", [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, zone + " thead th")])

    # Léa's booklet without stream and Hugo's stream booklet: each kind of booklet has its
    # columns in the booklet's order, the discipline's name on its first line and its service's
    # (or its teacher's) on the next, the general average at the foot.
    def test_le_livret_de_l_eleve_a_les_colonnes_et_les_lignes_de_son_genre(self):
        cas = [
            (lambda: self.Connecter(self.http, "eleve"),
             "PETIT Léa - Livret scolaire standard (sans filière)",
             ["Discipline", "Période", "Rang", "Moyenne de l'élève", "Appréciation", "Appréciation annuelle"],
             [["MATHEMATIQUES", "Trim1", "1", "15,00", "Très bon trimestre", ""],
              ["DUPONT", "Trim2", "", "", "", ""],
              ["", "Trim3", "", "", "", ""],
              ["", "Année", "1", "15,00", "", ""],
              ["Français", "Trim1", "1", "12,50", "Des progrès en rédaction", ""],
              ["DUPONT", "Trim2", "", "", "", ""],
              ["", "Trim3", "", "", "", ""],
              ["", "Année", "1", "12,50", "", ""]],
             [["Moyenne générale", "Trim1", "1", "13,75", "", ""], ["", "Trim2", "", "", "", ""],
              ["", "Trim3", "", "", "", ""], ["", "Année", "1", "13,75", "", ""]]),
            (lambda: self.ConnecterCompte(self.ServeurBrevet(), "eleve", "hugo.roche", "Demo9"),
             "ROCHE Hugo - Livret scolaire 3e générale",
             ["Discipline", "Période", "Rang", "Moyenne de l'élève", "Compétences", "Évaluation", "Appréciation annuelle"],
             [["MATHEMATIQUES", "Trim1", "", "", "Chercher", "", ""],
              ["MATHEMATIQUES / Marc BLANC", "Trim2", "", "", "Raisonner", "", ""],
              ["", "Trim3", "", "", "", "", ""],
              ["", "Année", "", "", "", "", ""]],
             []),
            # A preset stream: each teaching under the stream's official heading, across the table.
            (lambda: self.ConnecterCompte(self.ServeurLivretLycee(), "eleve", "ines.garnier", "Demo13"),
             "GARNIER Inès - Livret scolaire 1ère S (Bulletin Officiel n°15 du 10 Avril 2014)",
             ["Discipline", "Période", "Rang", "Moyenne de l'élève", "Compétences", "Évaluation", "Appréciation annuelle"],
             [["ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S"],
              ["Français", "Trim1", "1", "13,00", "", "", "Une lectrice attentive, qui argumente avec justesse"],
              ["Français / Sophie LAMBERT", "Trim2", "", "", "", "", ""],
              ["", "Trim3", "", "", "", "", ""],
              ["", "Année", "1", "13,00", "", "", ""],
              ["ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE S : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES"],
              ["MATHEMATIQUES", "Trim1", "1", "16,00", "Démontrer", "", ""],
              ["MATHEMATIQUES / Sophie LAMBERT", "Trim2", "", "", "Modéliser", "3 - maitrisées", ""],
              ["", "Trim3", "", "", "", "", ""],
              ["", "Année", "1", "16,00", "", "", ""],
              # A workshop of no service, kept by its own yearly appraisal.
              ["ENSEIGNEMENTS FACULTATIFS"],
              ["ATELIER ARTISTIQUE", "", "", "", "Présenter une oeuvre", "", "Une présence remarquée à l'atelier"],
              ["", "", "", "", "", "", ""],
              ["", "", "", "", "", "", ""],
              ["", "", "", "", "", "", ""]],
             []),
        ]
        for connecter, entete, colonnes, lignes, moyennes in cas:
            with self.subTest(entete=entete):
                connecter()
                self.Onglet(83)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.navigateur.find_element(By.ID, "id_entete_livret").text, entete, self.Diagnostic())
                self.assertEqual(self.EntetesLivret("#id_livret_eleve"), colonnes)
                self.assertEqual(self.LignesLivret("#id_livret_eleve tbody tr"), lignes)
                self.assertEqual(self.LignesLivret("#id_livret_eleve tfoot tr"), moyennes)
                self.VerifierLivretEnMots("#id_page")
                self.Capture("livret-%s.png" % entete.split(" - ")[0].replace(" ", "-"))

    # The class's results: how many pupils are ranked, the class's average, its pupils' averages
    # apart from one another, and the shares of the class as percentages; a line the class has no
    # figure for (a teaching's heading) is not a row. Léa's father reads them for each child.
    def test_les_resultats_de_la_classe_du_livret_sont_des_notes_et_des_pourcentages(self):
        serveur = self.ServeurDeuxEnfants()
        self.Connecter(serveur, "parent")
        eleves = {"Léa": ["MATHEMATIQUES", "Trim1", "1", "15,00", "Très bon trimestre", ""],
                  "Jules": ["MATHEMATIQUES", "Trim1", "2", "9,00", "", ""]}
        for prenom, premiere in eleves.items():
            with self.subTest(enfant=prenom):
                self.ChoisirEnfant(prenom)
                self.Onglet(83)
                self.assertEqual(self.ErreursScripts(), [])
                Attendre(lambda: self.navigateur.find_elements(By.CSS_SELECTOR, "#id_livret_enfant #id_livret_classe"),
                         "le livret ne s'affiche pas : " + self.Diagnostic())
                self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_livret_enfant #id_entete_livret").text,
                                 "PETIT %s - Livret scolaire standard (sans filière)" % prenom)
                self.assertEqual(self.LignesLivret("#id_livret_enfant #id_livret_eleve tbody tr")[0], premiere)
                self.assertEqual(self.EntetesLivret("#id_livret_enfant #id_livret_classe"),
                                 ["Service", "Période", "Effectif classé", "Moyenne de la classe", "Moyennes des élèves",
                                  "< 8", "entre 8 et 12", ">= 12"])
                lignes = self.LignesLivret("#id_livret_enfant #id_livret_classe tbody tr")
                self.assertEqual([lignes[0], lignes[1], lignes[4]],
                                 [["MATHEMATIQUES / DUPONT", "Trim1", "2", "12,00", "15,00 ; 9,00", "", "50,0 %", "50,0 %"],
                                  ["MATHEMATIQUES / DUPONT", "Trim2", "2", "", "", "", "", ""],
                                  ["Français / DUPONT", "Trim1", "2", "12,50", "12,50", "", "", "100,0 %"]], lignes)
                self.assertEqual(self.LignesLivret("#id_livret_enfant #id_livret_classe tfoot tr")[0][0], "Moyenne générale")
                self.VerifierLivretEnMots("#id_livret_enfant")

    # Hugo MARTIN, a pupil of no class, has no booklet: the page says so rather than showing an
    # empty one.
    def test_un_eleve_sans_livret_le_lit_en_clair(self):
        self.Ouvrir(self.ServeurDeuxEnfants(), "eleve")
        self.SeConnecter("hugo.martin", "Demo8")
        self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
        self.AttendrePage()
        self.Onglet(83)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(self.Message(), "Aucun livret scolaire à afficher.", self.Diagnostic())
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page table"), [])

    # In a phone's width the booklet's tables scroll within the page: the page itself scrolls down,
    # never sideways.
    def test_le_livret_dans_la_largeur_d_un_telephone_reste_dans_la_fenetre(self):
        self.navigateur.set_window_size(360, 800)
        try:
            for compte, zone in (("eleve", "id_livret_eleve"), ("parent", "id_livret_eleve"), ("professeur", "id_livret_service")):
                with self.subTest(compte=compte):
                    self.Connecter(self.http, compte)
                    self.Onglet(83)
                    self.assertEqual(self.ErreursScripts(), [])
                    self.assertTrue(self.navigateur.find_elements(By.ID, zone), self.Diagnostic())
                    mesures = self.Espace("""{largeur: document.documentElement.clientWidth,
                        page: document.documentElement.scrollWidth}""")
                    self.assertLessEqual(mesures["page"], mesures["largeur"], mesures)
                    self.Capture("telephone-livret-%s.png" % compte)
        finally:
            self.navigateur.set_window_size(1280, 900)

    # What the demonstration's booklets do not hold, on replies written here: an official stream's
    # heading of a teaching as a line across the table (a teaching without one shows none), the
    # head teacher's opinion with its comment and how the class's opinions share out, and the
    # server's message while the booklet is not published, alone.
    def test_le_livret_montre_les_titres_d_enseignement_l_avis_et_le_message_de_publication(self):
        self.Ouvrir(self.http, "eleve")
        vues = self.navigateur.execute_script("""
            var vue = function (aDonnees) {
              var zone = document.createElement("div");
              document.body.appendChild(zone);
              GAjouterLivretScolaire(zone, aDonnees);
              var resultat = {
                lignes: Array.prototype.map.call(zone.querySelectorAll("#id_livret_eleve tbody tr"), function (l) {
                  return [l.className.split(" ")[0]].concat(Array.prototype.map.call(l.children, function (c) {
                    return c.textContent + (c.colSpan > 1 ? "/" + c.colSpan : ""); }));
                }),
                pied: zone.querySelector("#id_pied_livret") ? zone.querySelector("#id_pied_livret").innerText : "",
                messages: Array.prototype.map.call(zone.querySelectorAll(".Message"), function (m) { return m.textContent; }),
                tables: zone.querySelectorAll("table").length
              };
              zone.remove();
              return resultat;
            };
            var periode = {G: 0, L: "Trim1", N: "P1"};
            var ligne = {G: 3, L: "MATHEMATIQUES", titreDiscipline: true, periode: periode, rangEleve: 2,
                         moyEleve: {_T: 10, V: "14,50"}, itemLS: {G: 0, L: "Chercher", evaluation: {G: 4, L: "4 - bien maitrisées"}},
                         apprAnnuelle: {L: "Bien", editable: false}, livretEditable: false};
            return [
              vue({avecFiliere: true, eleve: {L: "ROCHE Hugo", libelleEnseignement: "Livret scolaire 1ère S",
                     listeLivret: [{G: 1, L: "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S", titreEnseignement: true},
                                   ligne, {G: 4, L: "", titreEnseignement: true}]},
                   piedDePage: {editable: false, nbElevesTotal: 3,
                                listeAvisChefEtab: [{N: "A1", L: "Très favorable", nbEleves: 2}, {N: "A2", L: "Favorable", nbEleves: 1}],
                                infosLivret: {N: "I1", avis: {N: "A1", L: "Très favorable"}, commentaire: "Élève sérieux"}}}),
              vue({message: "Le livret scolaire sera publié à partir du 30/06/27."}),
              vue({})
            ];
        """)
        livret, publication, vide = vues
        self.assertEqual(livret["lignes"], [
            ["LigneTitreEnseignement", "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S/7"],
            ["LigneDonnees", "MATHEMATIQUES", "Trim1", "2", "14,50", "Chercher", "4 - bien maitrisées", "Bien"]], livret)
        self.assertEqual([l for l in livret["pied"].split("\n") if l],
                         ["Avis du chef d'établissement", "Très favorable", "Élève sérieux", "Répartition des avis dans la classe",
                          "Avis\tNombre d'élèves", "Très favorable\t2", "Favorable\t1", "Total\t3"], livret)
        self.assertEqual((publication["messages"], publication["tables"]),
                         (["Le livret scolaire sera publié à partir du 30/06/27."], 0))
        self.assertEqual((vide["messages"], vide["tables"]), (["Aucun livret scolaire à afficher."], 0))
        self.assertEqual(self.ErreursScripts(), [])

    # Sophie LAMBERT's booklet disciplines in 1S, French and mathematics, each chosen in turn:
    # the page's entries are those of the discipline chosen, and once taken the page is read again
    # on that same discipline; Inès reads the mathematics level and appraisal on the mathematics
    # lines of her booklet, and only French's own appraisal on the French ones.
    def test_le_professeur_choisit_la_discipline_du_livret_qu_il_saisit(self):
        serveur = self.ServeurLivretLycee()
        texte = "Rigoureuse en démonstration"
        francais = "Une lectrice attentive, qui argumente avec justesse"
        champ = "#id_saisie_livret textarea[aria-label='Appréciation annuelle : GARNIER Inès']"
        niveau = "#id_competences_livret select[aria-label='Démontrer : GARNIER Inès']"
        disciplines = ["Français - 1S/LAMBERT [Français]", "MATHEMATIQUES - 1S/LAMBERT [MATHEMATIQUES]"]

        def Choisir(discipline):
            choix = Select(self.navigateur.find_element(By.ID, "id_discipline_livret"))
            if choix.first_selected_option.text != discipline:
                choix.select_by_visible_text(discipline)
                self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_discipline_livret")).first_selected_option.text,
                             discipline)

        def Enregistrer(appreciation, evaluation):
            Choisir(disciplines[1])
            self.navigateur.find_element(By.CSS_SELECTOR, champ).clear()
            if appreciation:
                self.navigateur.find_element(By.CSS_SELECTOR, champ).send_keys(appreciation)
            self.navigateur.find_element(By.ID, "id_enregistrer_livret").click()
            self.AttendrePage()
            # Read again on the discipline chosen.
            Choisir(disciplines[1])
            Select(self.navigateur.find_element(By.CSS_SELECTOR, niveau)).select_by_visible_text(evaluation)
            self.navigateur.find_element(By.ID, "id_enregistrer_competences_livret").click()
            self.AttendrePage()
            Choisir(disciplines[1])
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())

        self.ConnecterCompte(serveur, "professeur", "sophie.lambert", "Demo14")
        self.Onglet(83)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual([o.text for o in Select(self.navigateur.find_element(By.ID, "id_discipline_livret")).options],
                         disciplines, self.Diagnostic())
        # French has no item: no level to give.
        Choisir(disciplines[0])
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_competences_livret"), [])
        try:
            Enregistrer(texte, "2 - insuffisamment maitrisées")
            self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, champ).get_property("value"), texte)
            self.assertEqual(Select(self.navigateur.find_element(By.CSS_SELECTOR, niveau)).first_selected_option.text,
                             "2 - insuffisamment maitrisées")
            Choisir(disciplines[0])
            self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, champ).get_property("value"), francais)
            self.ConnecterCompte(serveur, "eleve", "ines.garnier", "Demo13")
            self.Onglet(83)
            self.assertEqual(self.ErreursScripts(), [])
            lignes = self.LignesLivret("#id_livret_eleve tbody tr")
            self.assertEqual([lignes[1], lignes[6]],
                             [["Français", "Trim1", "1", "13,00", "", "", francais],
                              ["MATHEMATIQUES", "Trim1", "1", "16,00", "Démontrer", "2 - insuffisamment maitrisées", texte]],
                             lignes)
            self.Capture("eleve-livret-lycee-saisi.png")
        finally:
            self.ConnecterCompte(serveur, "professeur", "sophie.lambert", "Demo14")
            self.Onglet(83)
            Enregistrer("", "Aucune")

    # Inès's booklet as a PDF, downloaded by her teacher and by her mother: the baccalaureate's
    # cover with her name and date of birth, without page number, then the inner page of her
    # series, numbered 2, with each discipline's first-term average, the level she masters, the
    # items she has no level of and the yearly appraisals, the workshop's without service too.
    def test_le_livret_du_lycee_en_pdf_pour_le_professeur_et_le_parent(self):
        serveur = self.ServeurLivretLycee()
        for espace, identifiant, mot_de_passe in (("professeur", "sophie.lambert", "Demo14"),
                                                  ("parent", "nadia.garnier", "Demo15")):
            with self.subTest(espace=espace):
                self.ConnecterCompte(serveur, espace, identifiant, mot_de_passe)
                self.Onglet(83)
                self.assertEqual(self.ErreursScripts(), [])
                self.navigateur.find_element(By.ID, "id_livret_scolaire").click()
                liens = Attendre(lambda: self.navigateur.find_elements(By.ID, "id_lien_livret"),
                                 "le lien du livret n'arrive pas : " + self.Diagnostic())
                self.assertEqual(liens[0].text, "Livret scolaire de GARNIER Inès.pdf")
                pdf = self.resultats / ("%s-livret-lycee.pdf" % espace)
                pdf.write_bytes(self.Telecharger(liens[0].get_attribute("href")))
                verification = subprocess.run(["qpdf", "--check", str(pdf)], capture_output=True, text=True)
                self.assertEqual(verification.returncode, 0, verification.stdout + verification.stderr)
                texte = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True).stdout
                pages = [p for p in texte.split("\f") if p.strip()]
                self.assertEqual(len(pages), 2, texte)
                couverture, interieure = ([l.strip() for l in p.splitlines() if l.strip()] for p in pages)
                for attendu in ("Livret", "scolaire", "du baccalauréat", "général", "GARNIER", "Inès",
                                "14/03/2010", "nom de l'élève", "date de naissance"):
                    self.assertIn(attendu, couverture, couverture)
                self.assertNotIn("1", couverture)
                # French then mathematics, each under its heading, with its first-term and yearly
                # averages; the page's number at its foot.
                for attendu in ("GARNIER Inès", "Né(e) le 14/03/2010",
                                "Classe de première série S année scolaire 2026 - 2027",
                                "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S",
                                "ENSEIGNEMENTS SPÉCIFIQUES À LA SÉRIE S : ENSEIGNEMENTS COMMUNS À TOUS LES ÉLÈVES",
                                "Français", "13.00", "MATHEMATIQUES", "16.00", "Démontrer", "Modéliser", "X",
                                "Une lectrice attentive, qui argumente avec justesse", "ENSEIGNEMENTS FACULTATIFS",
                                "ATELIER ARTISTIQUE", "Présenter une oeuvre", "Une présence remarquée à l'atelier", "2"):
                    self.assertIn(attendu, interieure, interieure)
                self.assertLess(interieure.index("Français"), interieure.index("MATHEMATIQUES"), interieure)
                self.assertLess(interieure.index("MATHEMATIQUES"), interieure.index("ATELIER ARTISTIQUE"), interieure)
                self.assertEqual(interieure.count("X"), 1, interieure)
                # The cross stands on the row of "Modéliser", in the column of level 3.
                mots = [(m.group(5), float(m.group(1)), float(m.group(2)), float(m.group(3)), float(m.group(4)))
                        for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                                             subprocess.run(["pdftotext", "-bbox", "-f", "2", "-l", "2", str(pdf), "-"],
                                                            capture_output=True, text=True).stdout)]
                croix = [m for m in mots if m[0] == "X"][0]
                niveaux = {m[0]: (m[1] + m[3]) / 2 for m in mots if m[0] in ("1", "2", "3", "4") and m[2] < croix[2]
                           and m[1] > [n for n in mots if n[0] == "Démontrer"][0][3]}
                self.assertEqual(min(niveaux, key=lambda n: abs(niveaux[n] - (croix[1] + croix[3]) / 2)), "3", (niveaux, croix))
                lignes = {m[0]: (m[2] + m[4]) / 2 for m in mots if m[0] in ("Démontrer", "Modéliser")}
                self.assertEqual(min(lignes, key=lambda n: abs(lignes[n] - (croix[2] + croix[4]) / 2)), "Modéliser",
                                 (lignes, croix))
                appels = [a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "GenerationPDF"]
                self.assertEqual([a["onglet"] for a in appels], [83])
                self.Capture("%s-livret-lycee-pdf.png" % espace)

    # DUPONT's booklet of each of his services in 4A: Léa's lines period by period, her name on
    # the middle one, with her rank among the pupils ranked, her average and the term's
    # appraisal, under the count of the service's pupils.
    def test_le_livret_du_service_du_professeur_montre_les_lignes_de_ses_eleves(self):
        cas = [("MATHEMATIQUES - 4A/DUPONT", "15,00", "Très bon trimestre"),
               ("Français - 4A/DUPONT", "12,50", "Des progrès en rédaction")]
        self.Connecter(self.http, "professeur")
        self.Onglet(83)
        for discipline, moyenne, appreciation in cas:
            with self.subTest(discipline=discipline):
                choix = Select(self.navigateur.find_element(By.ID, "id_discipline_livret"))
                if choix.first_selected_option.text != discipline:
                    choix.select_by_visible_text(discipline)
                    self.AttendrePage()
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_livret_service h3").text, "1 Élève")
                self.assertEqual(self.EntetesLivret("#id_livret_service_lignes"),
                                 ["Élève", "Période", "Rang", "Effectif classé", "Moyenne de l'élève", "Appréciation"])
                self.assertEqual(self.LignesLivret("#id_livret_service_lignes tbody tr"),
                                 [["", "Trim1", "1", "1", moyenne, appreciation],
                                  ["PETIT Léa", "Trim2", "", "1", "", ""],
                                  ["", "Trim3", "", "1", "", ""],
                                  ["", "Année", "1", "1", moyenne, ""]], self.Diagnostic())
                self.VerifierLivretEnMots("#id_livret_service")

    # Starts the server of that demonstration again on its own folders, its data server left
    # running; the new process replaces the old one in the list of those to end.
    def RedemarrerServeurLivret(self, serveur, processus):
        serveur.processus.Arreter()
        serveur.Lancer(processus)

    # Hugo's mathematics teacher writes his yearly appraisal and a level of his stream booklet:
    # both are there once the page is read again, once the browser opens the space anew and once
    # the server has started again; Hugo reads them in his booklet, the level in words on its item's
    # line and the appraisal on his service's first line.
    def test_la_saisie_du_livret_se_relit_apres_rechargement_et_redemarrage(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "livret", False, processus, ["--base-demo-brevet", "--base-demo-livret-filiere"])
            texte = "Une année de recherche"
            self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
            self.Onglet(83)
            self.assertEqual(self.ErreursScripts(), [])
            champ = self.navigateur.find_element(
                By.CSS_SELECTOR, "#id_saisie_livret textarea[aria-label='Appréciation annuelle : ROCHE Hugo']")
            champ.send_keys(texte)
            self.navigateur.find_element(By.ID, "id_enregistrer_livret").click()
            self.AttendrePage()
            self.NiveauLivretDeHugo().select_by_visible_text("3 - maitrisées")
            self.navigateur.find_element(By.ID, "id_enregistrer_competences_livret").click()
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [], self.Diagnostic())

            def Relire(etape):
                with self.subTest(etape=etape):
                    self.ConnecterCompte(serveur, "professeur", "marc.blanc", "Demo10")
                    self.Onglet(83)
                    self.assertEqual(self.ErreursScripts(), [])
                    self.assertEqual(self.navigateur.find_element(
                        By.CSS_SELECTOR, "#id_saisie_livret textarea[aria-label='Appréciation annuelle : ROCHE Hugo']"
                    ).get_property("value"), texte, self.Diagnostic())
                    self.assertEqual(self.NiveauLivretDeHugo().first_selected_option.text, "3 - maitrisées")
                    self.ConnecterCompte(serveur, "eleve", "hugo.roche", "Demo9")
                    self.Onglet(83)
                    self.assertEqual(self.ErreursScripts(), [])
                    lignes = self.LignesLivret("#id_livret_eleve tbody tr")
                    self.assertEqual(lignes[:2], [["MATHEMATIQUES", "Trim1", "", "", "Chercher", "3 - maitrisées", texte],
                                                  ["MATHEMATIQUES / Marc BLANC", "Trim2", "", "", "Raisonner", "", ""]],
                                     self.Diagnostic())
                    self.VerifierLivretEnMots("#id_page")

            Relire("rechargement")
            self.RedemarrerServeurLivret(serveur, processus)
            Relire("redémarrage")
            self.Capture("eleve-livret-saisie-relue.png")
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # A question of a run without going back validated with no answer, of each kind of the run
    # (nothing ticked, every list left on "Choisir", a number field left blank): the page says
    # that nothing was answered, shows no correction and keeps the question open, in this session
    # and the next; the answer she then gives is saved and kept.
    def test_une_question_sans_retour_validee_sans_reponse_reste_a_repondre(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "qcm-sans-reponse", False, processus,
                              ["--base-demo-qcm-corrige-par-question"])
            self.Connecter(serveur, "eleve")
            self.OuvrirExecutionQCM("Nombres décimaux", "MATHEMATIQUES")
            nombre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_reponse_qcm_2 input")
            nombre.send_keys("   ")

            def Ouverte(indice):
                champs = self.navigateur.find_elements(
                    By.CSS_SELECTOR, "#id_reponse_qcm_%d input, #id_reponse_qcm_%d select" % (indice, indice))
                return (bool(champs) and all(c.is_enabled() for c in champs)
                        and len(self.navigateur.find_elements(By.ID, "id_valider_qcm_%d" % indice)) == 1)

            for indice in (0, 1, 2):
                with self.subTest(indice=indice):
                    self.navigateur.find_element(By.ID, "id_valider_qcm_%d" % indice).click()
                    etat = Attendre(lambda: self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text,
                                    "la validation sans réponse n'est pas dite : " + self.Message())
                    self.AttendrePage()
                    self.assertTrue(etat.startswith("Aucune réponse"), (etat, self.Diagnostic()))
                    self.assertEqual(self.navigateur.find_elements(By.ID, "id_corrige_qcm_%d" % indice), [])
                    self.assertTrue(Ouverte(indice), self.Diagnostic())
            self.assertEqual(self.ErreursScripts(), [])
            self.Capture("eleve-qcm-sans-reponse.png")
            # The answer she then gives to the first is saved, corrected and kept.
            self.navigateur.find_element(By.ID, "id_reponse_qcm_0_0").click()
            self.navigateur.find_element(By.ID, "id_valider_qcm_0").click()
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_corrige_qcm_0"),
                     "la réponse n'est pas corrigée : " + self.Message())
            self.AttendrePage()
            self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_0").text.splitlines()[0],
                             "Réponse enregistrée", self.Diagnostic())
            self.Connecter(serveur, "eleve")
            self.OuvrirExecutionQCM("Nombres décimaux", "MATHEMATIQUES")
            self.assertEqual(self.ReponseAffichee(0), ["1/2"], self.Diagnostic())
            self.assertFalse(Ouverte(0), self.Diagnostic())
            for indice in (1, 2):
                with self.subTest(relue=indice):
                    self.assertTrue(Ouverte(indice), self.Diagnostic())
                    self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text, "")
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # Léa answers "Fractions égales" (one point a question): the right choice, one only of the two
    # right choices, the right sum. Her teacher's results count, as a run without grade does, her
    # right answers: two; the second question is wrong, a choice question being right only with
    # all its right choices; the quiz is worth three points.
    def test_les_resultats_du_professeur_comptent_les_reponses_de_lea(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "qcm-resultats", False, processus)
            self.Connecter(serveur, "eleve")
            self.OuvrirExecutionQCM()
            for indice, libelle in ((0, "1/2"), (1, "2/6")):
                self.navigateur.find_element(By.XPATH, "//div[@id='id_reponse_qcm_%d']//label[text()='%s']" % (indice, libelle)).click()
            self.navigateur.find_element(By.CSS_SELECTOR, "#id_reponse_qcm_2 input").send_keys("1/2")
            for indice in range(3):
                self.navigateur.find_element(By.ID, "id_valider_qcm_%d" % indice).click()
                Attendre(lambda: self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text,
                         "la réponse %d n'est pas dite" % indice)
                self.AttendrePage()
                self.assertEqual(self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_%d" % indice).text,
                                 "Réponse enregistrée", self.Diagnostic())
            self.Connecter(serveur, "professeur")
            self.Onglet(85)
            rangs = [i for i, l in enumerate(self.Lignes("#id_qcm .QCM")) if l[0] == "Fractions égales"]
            self.assertEqual(len(rangs), 1, self.Diagnostic())
            self.navigateur.find_elements(By.CSS_SELECTOR, "#id_qcm .ResultatsQCM")[rangs[0]].click()
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_resume_resultats_qcm"),
                     "les résultats ne s'affichent pas : " + self.Message())
            self.AttendrePage()
            self.assertEqual(self.navigateur.find_element(By.ID, "id_resume_resultats_qcm").text,
                             "1 élève ; 3 points ; moyenne : 2.00 ; durée moyenne : 0 min", self.Diagnostic())
            self.assertEqual(self.Lignes("#id_resultats_qcm .ResultatQCM"),
                             [["PETIT Léa", "2", "", "Bonne réponse", "Mauvaise réponse", "Bonne réponse"]])
            self.assertEqual(self.Lignes("#id_totaux_questions_qcm .TotalQuestionQCM"),
                             [["Question 1", "1", "1", "0", "0", "0"], ["Question 2", "1", "0", "0", "1", "0"],
                              ["Question 3", "1", "1", "0", "0", "0"]])
            self.assertEqual(self.ErreursScripts(), [])
            self.Capture("professeur-resultats-qcm-lea.png")
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()

    # Léa answers "Nombres décimaux" (half an hour, without going back) once the data server's
    # clock has moved on past the limit: she is told that the time is up, not that her answer was
    # lost; the run reads closed once the page is read again and once the server has started
    # again; her teacher's results give her run, graded 0, its 31 minutes.
    def test_une_reponse_apres_la_limite_de_temps_clot_l_exercice(self):
        processus = []
        horloge = self.racine / "qcm-delai-horloge"
        try:
            serveur = Serveur(self.racine, "qcm-delai", False, processus,
                              ["--base-demo-qcm-corrige-par-question", "--base-demo-horloge-qcm", str(horloge)])
            cloture = "Impossible de poursuivre cet exercice, le délais de réponse est dépassé."
            self.Connecter(serveur, "eleve")
            self.OuvrirExecutionQCM("Nombres décimaux", "MATHEMATIQUES")
            horloge.write_text("31")
            self.navigateur.find_element(By.ID, "id_reponse_qcm_0_0").click()
            self.navigateur.find_element(By.ID, "id_valider_qcm_0").click()
            etat = Attendre(lambda: self.navigateur.find_element(By.ID, "id_etat_reponse_qcm_0").text,
                            "la réponse après la limite n'est pas dite : " + self.Message())
            self.AttendrePage()
            self.assertEqual(etat, cloture, self.Diagnostic())
            self.assertEqual(self.ErreursScripts(), [])
            self.Capture("eleve-qcm-delai-depasse.png")

            # Closed, the run is no more among those she has to answer.
            def Relire(etape):
                with self.subTest(etape=etape):
                    self.Connecter(serveur, "eleve")
                    self.Onglet(87)
                    self.assertEqual([l[:2] for l in self.Lignes("#id_executions_qcm .ExecutionQCM")],
                                     [["Fractions égales", "Français"]], self.Diagnostic())
                    self.assertEqual(self.ErreursScripts(), [])

            Relire("rechargement")
            self.RedemarrerServeurLivret(serveur, processus)
            Relire("redémarrage")
            self.Connecter(serveur, "professeur")
            self.Onglet(85)
            rangs = [i for i, l in enumerate(self.Lignes("#id_qcm .QCM")) if l[0] == "Nombres décimaux"]
            self.assertEqual(len(rangs), 1, self.Diagnostic())
            self.navigateur.find_elements(By.CSS_SELECTOR, "#id_qcm .ResultatsQCM")[rangs[0]].click()
            Attendre(lambda: self.navigateur.find_elements(By.ID, "id_resume_resultats_qcm"),
                     "les résultats ne s'affichent pas : " + self.Message())
            self.AttendrePage()
            self.assertEqual(self.navigateur.find_element(By.ID, "id_resume_resultats_qcm").text,
                             "1 élève ; 3 points ; moyenne : 0.00 ; durée moyenne : 31 min", self.Diagnostic())
            self.assertEqual(self.Lignes("#id_resultats_qcm .ResultatQCM"),
                             [["PETIT Léa", "0", "31 min", "Sans réponse", "Sans réponse", "Sans réponse"]])
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.navigateur.get("about:blank")
            for programme in reversed(processus):
                programme.Arreter()


    # The term's end through its pages: the teacher's appraisals within what the school allows,
    # and the report card and transcript in PDF, read against the pages that show them.

    # The school's grading settings bound each kind of appraisal, 255 characters in the
    # demonstration base for every kind. Each appraisal field of the teacher's pages stops
    # there; a text of that length is saved and read back whole once the space is opened anew;
    # a longer one that the field did not stop (one set by a script) sends nothing and says why.
    # Each field is given back its text at the end.
    def test_chaque_appreciation_du_professeur_tient_dans_la_longueur_que_l_etablissement_permet(self):
        taille = 255
        lea = "textarea[aria-label='Appréciation : PETIT Léa']"
        cas = [(25, lea, "#id_enregistrer_appreciations", "APPRECIATIONS"),
               (25, "#id_appreciation_classe", "#id_enregistrer_appreciations", "APPRECIATIONS"),
               (30, lea, "#id_enregistrer_appreciations", "APPRECIATIONS RELEVE"),
               (27, lea, "#id_enregistrer_appreciations", "APPRECIATIONS GENERALES"),
               (13, "#id_saisie_appreciations_bulletin textarea[aria-label='Appréciation globale']",
                "#id_enregistrer_appreciations_bulletin", "BULLETIN"),
               (13, "#id_saisie_appreciations_bulletin textarea[aria-label='Appréciation CPE']",
                "#id_enregistrer_appreciations_bulletin", "BULLETIN"),
               (41, "#id_saisie_appreciations_classe textarea[aria-label='MATHEMATIQUES']",
                "#id_saisie_appreciations_classe textarea[aria-label='MATHEMATIQUES'] + .EnregistrementChangements button",
                "CONSEIL DE CLASSE")]

        def Champ(onglet, selecteur):
            self.Connecter(self.http, "professeur")
            self.Onglet(onglet)
            self.assertEqual(self.ErreursScripts(), [])
            champs = self.navigateur.find_elements(By.CSS_SELECTOR, selecteur)
            self.assertEqual(len(champs), 1, self.Diagnostic())
            return champs[0]

        def Enregistrer(bouton, mot):
            prises = self.PrisesDuServeurDeDonnees(mot)
            self.navigateur.find_element(By.CSS_SELECTOR, bouton).click()
            self.AttendrePage()
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .Message.erreur"), [],
                             self.Diagnostic())
            self.assertEqual(self.PrisesDuServeurDeDonnees(mot), prises + 1, self.Diagnostic())

        for onglet, selecteur, bouton, mot in cas:
            with self.subTest(onglet=onglet, champ=selecteur):
                champ = Champ(onglet, selecteur)
                self.assertEqual(champ.get_attribute("maxlength"), str(taille))
                avant = champ.get_property("value")
                champ.clear()
                champ.send_keys("a" * (taille + 5))
                self.assertEqual(champ.get_property("value"), "a" * taille)
                Enregistrer(bouton, mot)
                champ = Champ(onglet, selecteur)
                self.assertEqual(champ.get_property("value"), "a" * taille, self.Diagnostic())
                prises = self.PrisesDuServeurDeDonnees(mot)
                self.navigateur.execute_script("arguments[0].value = arguments[1];", champ, "b" * (taille + 1))
                self.navigateur.find_element(By.CSS_SELECTOR, bouton).click()
                self.assertIn("dépasse les %d caractères permis" % taille,
                              self.navigateur.find_element(By.ID, "id_page").text, self.Diagnostic())
                self.assertEqual(self.PrisesDuServeurDeDonnees(mot), prises)
                self.assertEqual(Champ(onglet, selecteur).get_property("value"), "a" * taille, self.Diagnostic())
                champ = self.navigateur.find_element(By.CSS_SELECTOR, selecteur)
                champ.clear()
                if avant:
                    champ.send_keys(avant)
                Enregistrer(bouton, mot)
                self.assertEqual(Champ(onglet, selecteur).get_property("value"), avant)

    # Each appraisal field takes the bound of its own kind among those the space's parameters
    # give (the teacher's appraisal of a service on the report card, the card's general
    # appraisal, the school-life officer's, the teacher's on the transcript...): given a bound of
    # its own to each kind, each field has its kind's.
    def test_chaque_appreciation_du_professeur_a_la_longueur_de_son_genre(self):
        lea = "textarea[aria-label='Appréciation : PETIT Léa']"
        tailles = [101, 102, 103, 104, 105, 106, 107]
        cas = [(25, lea, 101), (25, "#id_appreciation_classe", 101), (30, lea, 104), (27, lea, 102),
               (13, "#id_saisie_appreciations_bulletin textarea[aria-label='Appréciation globale']", 102),
               (13, "#id_saisie_appreciations_bulletin textarea[aria-label='Appréciation CPE']", 103),
               (41, "#id_saisie_appreciations_classe textarea[aria-label='MATHEMATIQUES']", 101)]
        self.Connecter(self.http, "professeur")
        self.navigateur.execute_script("GEspace.general.TailleMaxAppreciation = arguments[0];", tailles)
        for onglet, selecteur, taille in cas:
            with self.subTest(onglet=onglet, champ=selecteur):
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                champs = self.navigateur.find_elements(By.CSS_SELECTOR, selecteur)
                self.assertEqual(len(champs), 1, self.Diagnostic())
                self.assertEqual(champs[0].get_attribute("maxlength"), str(taille))

    # The cells of the table with that id, row by row, th and td alike: its headings, its body's
    # rows and its foot's.
    def CellulesDuTableau(self, identifiant):
        return self.navigateur.execute_script("""
            var table = document.getElementById(arguments[0]);
            var cellules = function (aPartie) {
              return Array.prototype.map.call(table.querySelectorAll(aPartie + " tr"), function (l) {
                return Array.prototype.map.call(l.children, function (c) { return c.textContent.trim(); }); });
            };
            return table ? {entetes: (cellules("thead")[0] || []), corps: cellules("tbody"), pied: cellules("tfoot")} : {};
        """, identifiant)

    # The PDF of the page's button: qpdf and pdfinfo accept it; its text, laid out as printed.
    def TexteDuPdf(self, onglet, nom):
        self.navigateur.find_element(By.ID, "id_pdf_%d" % onglet).click()
        liens = Attendre(lambda: self.navigateur.find_elements(By.ID, "id_pdf_%d_lien" % onglet),
                         "le lien du PDF n'arrive pas : " + self.Diagnostic())
        self.assertEqual(self.ErreursScripts(), [])
        pdf = self.resultats / nom
        pdf.write_bytes(self.Telecharger(liens[0].get_attribute("href")))
        for commande in (["qpdf", "--check", str(pdf)], ["pdfinfo", str(pdf)]):
            verification = subprocess.run(commande, capture_output=True, text=True)
            self.assertEqual(verification.returncode, 0, verification.stdout + verification.stderr)
        return subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True, text=True).stdout

    # Léa's report card and transcript of the first term, downloaded by her teacher from his
    # pages of her and by her father from his: each average the page shows is one the PDF prints
    # (written the French way, as the page writes it), on the subject's line for the report card;
    # each page's general line has the general averages the PDF prints; the card has the
    # half-days of absence and latenesses of the page's footer, her principal teacher's as her
    # father's.
    def test_le_bulletin_et_le_releve_en_pdf_ont_les_chiffres_de_leur_page(self):
        for page in ("professeur", "parent"):
            for onglet, table in ((13, "id_bulletin"), (12, "id_releve")):
                with self.subTest(page=page, onglet=onglet):
                    self.Connecter(self.http, page)
                    self.Onglet(onglet)
                    self.assertEqual(self.ErreursScripts(), [])
                    if page == "professeur":
                        self.ChoisirPeriode(onglet, "Trimestre 1")
                    cellules = self.CellulesDuTableau(table)
                    self.assertTrue(cellules.get("corps"), self.Diagnostic())
                    colonnes = [cellules["entetes"].index(t) for t in ("Moyenne de l'élève", "Moyenne de la classe")]
                    lignes, pied = ([[l[0]] + [l[c] for c in colonnes] for l in cellules[partie]]
                                    for partie in ("corps", "pied"))
                    self.assertEqual([l[0] for l in pied], ["Moyenne générale"], cellules)
                    self.assertTrue(all(re.fullmatch(r"\d+,\d\d", m) for l in lignes + pied for m in l[1:]), cellules)
                    texte = self.TexteDuPdf(onglet, "%s-%d.pdf" % (page, onglet))
                    self.assertIn("PETIT Léa", texte)
                    self.assertEqual(re.findall(r"\d+\.\d\d", texte), [], texte)
                    chiffres = re.findall(r"\d+,\d\d", texte)
                    for ligne in lignes:
                        for moyenne in ligne[1:]:
                            self.assertIn(moyenne, chiffres, (ligne, texte))
                    self.assertRegex(texte, r"(?m)^Moyennes générales\s+%s\s+%s\b" % tuple(re.escape(m) for m in pied[0][1:]))
                    if onglet != 13:
                        continue
                    for matiere, eleve, classe in lignes:
                        matiere = matiere.split(" (")[0]
                        self.assertRegex(texte, r"(?m)^%s\s+%s\s+%s\b" % (re.escape(matiere), re.escape(eleve),
                                                                          re.escape(classe)))
                    pied = dict(self.Lignes("#id_absences_bulletin .AbsenceBulletin"))
                    absences, retards = pied["Demi-journées d'absence"], pied["Retards"]
                    self.assertIn("Absences : " + ("Aucune" if absences == "0" else absences + " demi-journée"), texte)
                    self.assertRegex(texte, r"Retards : %s\b" % ("Aucun" if retards == "0" else retards))

    # Léa's transcript of the first term as her father and her teacher download it: under her
    # name her birth, national number and regime; at its foot her school life, her general
    # appraisal, then the head's name over her signature's picture beside the main teacher's
    # name. Her report card's header prints her birth and regime too.
    def test_le_releve_en_pdf_montre_l_eleve_et_se_termine_par_son_pied(self):
        for page in ("parent", "professeur"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(12)
                self.assertEqual(self.ErreursScripts(), [])
                nom = "pied-releve-%s.pdf" % page
                texte = self.TexteDuPdf(12, nom)
                self.assertIn("PETIT Léa", texte)
                for attendu in ("Né(e) le 14/03/2013", "N° national : 071234567AB", "Externe libre",
                                "Appréciation générale : Un trimestre sérieux, à poursuivre.",
                                "La principale", "Le professeur principal"):
                    self.assertIn(attendu, texte)
                positions = [texte.find(t) for t in ("Absences : ", "Retards : ", "Appréciation générale",
                                                     "La principale")]
                self.assertTrue(all(p >= 0 for p in positions), (positions, texte))
                self.assertEqual(positions, sorted(positions), texte)
                self.assertRegex(texte, r"(?m)^\s*La principale\s+Le professeur principal\s*$")
                images = subprocess.run(["pdfimages", "-list", str(self.resultats / nom)], capture_output=True,
                                        text=True).stdout.splitlines()[2:]
                self.assertEqual([l.split()[3:5] for l in images], [["240", "80"]], images)
        self.Connecter(self.http, "parent")
        self.Onglet(13)
        texte = self.TexteDuPdf(13, "pied-releve-bulletin.pdf")
        self.assertIn("Né(e) le 14/03/2013", texte)
        self.assertIn("Externe libre", texte)
        self.assertNotIn("La principale", texte)

    # Léa's first-term report card, downloaded by her father and by her teacher, ends with the
    # zones its template shows: her road-safety and first-aid certificates, the table of the
    # competences she validated at the third level with the day each was acquired, and the term's
    # internship under its subject with the teacher who follows it.
    def test_le_bulletin_en_pdf_finit_par_les_attestations_les_competences_et_le_stage(self):
        for page in ("parent", "professeur"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.Onglet(13)
                self.assertEqual(self.ErreursScripts(), [])
                texte = self.TexteDuPdf(13, "%s-bulletin-zones.pdf" % page)
                self.assertIn("PETIT Léa", texte)
                self.assertRegex(texte, r"Attestation Scolaire de Sécurité Routière\s+:\s+de l'ASSR 1\b")
                self.assertRegex(texte, r"secours civiques de niveau 1\"\s+:\s+Délivrée\b")
                self.assertRegex(texte, r"(?m)^\s*Palier 3\s+Compétence validée le\s*$")
                self.assertRegex(texte, r"(?m)^\s*Les principaux éléments de mathématiques et la culture "
                                        r"scientifique\s+10/11/\d\d\s*$")
                self.assertRegex(texte, r"(?m)^\s*Stage Découverte du commerce\s*$")
                self.assertRegex(texte, r"DUPONT\b[^\n]*\(Professeur référent\)")
                # The zones follow the services and the general averages, in their order.
                positions = [texte.find(t) for t in ("Moyennes générales", "Attestation Scolaire",
                                                     "Compétence validée le", "Stage Découverte")]
                self.assertEqual(positions, sorted(positions), texte)

    # On a phone's width each appraisal box of the teacher's pupils, in its pupil's row, stays in
    # the window with its table, wide enough to write in.
    def test_les_appreciations_des_eleves_tiennent_dans_la_largeur_d_un_telephone(self):
        self.EnLargeurDeTelephone()
        self.Connecter(self.http, "professeur")
        largeur = self.Espace("document.documentElement.clientWidth")
        for onglet in (25, 27, 30):
            with self.subTest(onglet=onglet):
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                boites = self.navigateur.execute_script("""
                    return Array.prototype.map.call(document.querySelectorAll(
                      "#id_saisie_appreciations textarea, #id_saisie_appreciations"), function (e) {
                        var b = e.getBoundingClientRect(); return [e.tagName, b.left, b.right]; });""")
                self.assertGreater(len(boites), 1, self.Diagnostic())
                for nom, gauche, droite in boites:
                    self.assertLessEqual(droite, largeur, (nom, boites))
                    if nom == "TEXTAREA":
                        self.assertGreaterEqual(droite - gauche, largeur / 2, boites)

    # The teacher's grade sheet of his maths service open in two windows, each on a new
    # assessment: once each window has saved its own, it shows its own, with its grade, not the
    # one the other window saved in between. On programs of their own: the base gets two
    # assessments.
    def test_deux_fenetres_qui_creent_chacune_un_devoir_montrent_chacune_le_sien(self):
        processus = []
        principal = self.navigateur
        autre, service = self.NouveauNavigateur("profil-deux-devoirs")
        fenetres = [(principal, "Devoir de la première fenêtre", "11"), (autre, "Devoir de la seconde fenêtre", "13")]
        try:
            serveur = Serveur(self.racine, "deux-devoirs", False, processus)
            for navigateur, _, _ in fenetres:
                self.navigateur = navigateur
                self.NotesDeMathsDuProfesseur(serveur)
            for navigateur, commentaire, note in fenetres:
                self.navigateur = navigateur
                self.navigateur.find_element(By.ID, "id_commentaire_devoir").send_keys(commentaire)
                self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']").send_keys(note)
                ecritures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieNotes")
                self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
                Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieNotes")
                         > ecritures, "les notes ne sont pas envoyées")
                self.AttendrePage()
                self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            for navigateur, commentaire, note in fenetres:
                with self.subTest(devoir=commentaire):
                    self.navigateur = navigateur
                    devoirs = Select(self.navigateur.find_element(By.ID, "id_devoir_notes"))
                    self.assertIn(commentaire, devoirs.first_selected_option.text, [o.text for o in devoirs.options])
                    self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']")
                                     .get_attribute("value"), note + ",00")
            self.navigateur = principal
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.navigateur = principal
            autre.quit()
            service.stop()
            self.ArreterProgrammes(processus)

    # The school-life officer marks Léa absent at the first lesson of the year's tenth week, well
    # within the first term: her father's report card, its PDF and the class council's page each
    # count one half-day of absence more, and his school-life tab lists the absence; unmarked,
    # every count is what it was.
    def test_une_absence_du_trimestre_saisie_par_la_vie_scolaire_est_comptee_au_bulletin_et_au_conseil(self):
        def Comptes():
            comptes = {}
            self.Connecter(self.http, "parent")
            for onglet in (13, 41):
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                comptes[onglet] = dict(self.Lignes("#id_absences_bulletin .AbsenceBulletin"))["Demi-journées d'absence"]
            self.Onglet(13)
            absences = re.search(r"Absences : (Aucune|\d+)", self.TexteDuPdf(13, "parent-bulletin-absences.pdf"))
            self.assertTrue(absences)
            comptes["pdf"] = "0" if absences.group(1) == "Aucune" else absences.group(1)
            self.Onglet(19)
            comptes["vie scolaire"] = [l[1] for l in self.Lignes("#id_vie_scolaire .EvenementVieScolaire") if l[0] == "Absence"]
            return comptes

        def AppelDeLaDixiemeSemaine(absent):
            self.FeuilleAppelDeLaVieScolaire()
            semaines = Select(self.navigateur.find_element(By.ID, "id_semaine_cours"))
            valeur = [o.get_attribute("value") for o in semaines.options if o.text.startswith("Semaine 10 ")][0]
            semaines.select_by_value(valeur)
            Attendre(lambda: self.Espace("(document.getElementById('id_semaine_cours') || {}).value") == valeur
                     and self.Espace("document.getElementById('id_page').getAttribute('data-etat')") == "pret",
                     "la semaine choisie n'est pas lue")
            self.AttendrePage()
            self.EnregistrerAppel("PETIT Léa", absent)
            titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
            return re.search(r"\d\d/\d\d/\d{4} \d\dh\d\d", titre).group(0).replace("h", ":")

        avant = Comptes()
        debut = AppelDeLaDixiemeSemaine(True)
        try:
            apres = Comptes()
            self.assertEqual({k: apres[k] for k in (13, 41, "pdf")},
                             {k: str(int(avant[k]) + 1) for k in (13, 41, "pdf")}, (avant, apres))
            self.assertEqual(sorted(apres["vie scolaire"]), sorted(avant["vie scolaire"] + [debut]), (avant, apres))
        finally:
            AppelDeLaDixiemeSemaine(False)
        self.assertEqual(Comptes(), avant)

    # The general averages of the first term on the base where Tom's grades make his class's
    # other than Léa's: the general line of her report card gives her the general average the
    # class results give her and the class the one of their foot, as the class council's general
    # line does, for her teacher and for her father.
    def test_les_lignes_generales_du_bulletin_et_du_conseil_ont_les_moyennes_du_tableau_de_la_classe(self):
        serveur = self.ServeurCours()
        self.Connecter(serveur, "professeur")
        self.Onglet(64)
        self.assertEqual(self.ErreursScripts(), [])
        resultats = self.CellulesDuTableau("id_resultats_classe")
        lea = [l for l in resultats["corps"] if l[0] == "PETIT Léa"]
        self.assertEqual(len(lea), 1, resultats)
        attendu = {"Moyenne de l'élève": lea[0][-1], "Moyenne de la classe": resultats["pied"][0][-1]}
        self.assertNotEqual(attendu["Moyenne de l'élève"], attendu["Moyenne de la classe"], resultats)
        for page in ("professeur", "parent"):
            for onglet, colonnes in ((13, ("Moyenne de l'élève", "Moyenne de la classe")), (41, ("Moyenne de la classe",))):
                with self.subTest(page=page, onglet=onglet):
                    self.Connecter(serveur, page)
                    self.Onglet(onglet)
                    self.assertEqual(self.ErreursScripts(), [])
                    carte = self.CellulesDuTableau("id_bulletin")
                    self.assertEqual([l[0] for l in carte.get("pied", [])], ["Moyenne générale"], carte)
                    self.assertEqual({c: carte["pied"][0][carte["entetes"].index(c)] for c in colonnes},
                                     {c: attendu[c] for c in colonnes}, carte)

    # The grade sheet on a phone's width, once an assessment has a long comment: each of its
    # controls, the chooser of the assessments that names it among them, stays in the window.
    # On programs of their own: the base gets the assessment.
    def test_la_feuille_de_notes_tient_dans_la_largeur_d_un_telephone(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "notes-telephone", False, processus)
            self.NotesDeMathsDuProfesseur(serveur)
            self.navigateur.find_element(By.ID, "id_commentaire_devoir").send_keys(
                "Contrôle de fin de trimestre sur les fractions et les nombres décimaux")
            self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']").send_keys("12")
            ecritures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieNotes")
            self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
            Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieNotes")
                     > ecritures, "les notes ne sont pas envoyées")
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            self.EnLargeurDeTelephone()
            self.NotesDeMathsDuProfesseur(serveur)
            largeur = self.Espace("document.documentElement.clientWidth")
            controles = self.navigateur.execute_script("""
                return Array.prototype.map.call(document.querySelectorAll(
                  "#id_page select, #id_page input, #id_page button"), function (e) {
                    return [e.id || e.getAttribute("aria-label") || e.textContent, e.getBoundingClientRect().right]; });""")
            self.assertIn("id_devoir_notes", [c[0] for c in controles], self.Diagnostic())
            self.assertEqual([c for c in controles if c[1] > largeur], [], largeur)
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.ArreterProgrammes(processus)

    # The pages of a period other than the grade sheet and a family's transcript and report card:
    # each opens on today's default period when the set-up offers it, offers the terms the
    # set-up lists, and reads the term chosen.

    # The periods that the calls to ARequete asked for, in order, in window.periodesLues.
    def EspionnerPeriodes(self, requete):
        self.navigateur.execute_script("""
            var dialogue = GEspace.dialogue, appeler = dialogue.Appeler.bind(dialogue), requete = arguments[0];
            window.periodesLues = [];
            dialogue.Appeler = function (aNom, aAppel) {
              if (aNom === requete) window.periodesLues.push((/<Periode N="([^"]*)"/.exec(aAppel.xml) || [])[1]);
              return appeler(aNom, aAppel);
            };""", requete)

    # The terms that the set-up lists in the teacher's block of his class 4A: the year's three.
    def TrimestresDe4A(self):
        classe = [c for c in self.Espace("GEspace.DescriptionRessource().Classe") if c["L"] == "4A"][0]
        trimestres = [p for p in classe["Periode"] if p["G"] == 2]
        self.assertEqual([p["L"] for p in trimestres], ["Trimestre 1", "Trimestre 2", "Trimestre 3"])
        return trimestres

    # The teacher's report-card and transcript appraisals open on today's default period of 4A,
    # offer 4A's terms, read the one chosen, and show it chosen; the first term (the one 4A is
    # graded over) chosen last shows its pupils.
    def test_les_appreciations_du_professeur_offrent_les_trimestres_de_sa_classe(self):
        for onglet, requete in ((25, "PageAppreciationsBulletin"), (30, "PageAppreciationsReleve")):
            with self.subTest(onglet=onglet):
                self.Connecter(self.http, "professeur", premier_trimestre=False)
                premier, deuxieme, troisieme = self.TrimestresDe4A()
                defaut = self.DefautDe4A()
                self.EspionnerPeriodes(requete)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Espace("window.periodesLues"), [defaut["N"]])
                choix = "id_periode_%d" % onglet
                libelles = ["Trimestre 1", "Trimestre 2", "Trimestre 3"]
                self.assertEqual(self.Options(choix), [l + (" *" if l == defaut["L"] else "") for l in libelles],
                                 self.Diagnostic())
                autre = troisieme if defaut["N"] != troisieme["N"] else deuxieme
                for periode in (autre, premier):
                    Select(self.navigateur.find_element(By.ID, choix)).select_by_visible_text(periode["L"])
                    self.AttendrePage()
                    self.assertEqual(self.ErreursScripts(), [])
                    self.assertEqual(self.Espace("window.periodesLues")[-1], periode["N"])
                    self.assertEqual(self.Options(choix), [l + (" *" if l == periode["L"] else "") for l in libelles],
                                     self.Diagnostic())
                self.assertEqual(len(self.Espace("window.periodesLues")), 3)
                self.assertGreater(len(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_saisie_appreciations tr.SaisieAppreciation")),
                                   0, self.Diagnostic())

    # The class council: the family's opens on today's default period once the set-up offers it
    # among the terms published (as her report card), the teacher's offers his class's terms;
    # each reads the term chosen and shows it chosen.
    def test_le_conseil_de_classe_offre_ses_trimestres_et_lit_celui_choisi(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.EspionnerPeriodes("PageConseilDeClasse")
                self.Onglet(41)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Options("id_periode_41"), ["Trimestre 1 *"], self.Diagnostic())
                description = self.Espace("GEspace.DescriptionOnglet(41)")
                premier = description["Periode"][0]["N"]
                parDefaut = description["PeriodeParDefaut"][0]
                self.assertEqual(parDefaut["L"], "Trimestre 2")
                self.assertEqual(self.Espace("window.periodesLues"), [premier])
                self.navigateur.execute_script(
                    "GEspace.DescriptionOnglet(41).Periode.push({G: 2, N: arguments[0].N, L: arguments[0].L});", parDefaut)
                self.navigateur.find_element(By.ID, "id_onglet_41").click()
                self.AttendrePage()
                self.assertEqual(self.Espace("window.periodesLues"), [premier, parDefaut["N"]])
                self.assertEqual(self.Options("id_periode_41"), ["Trimestre 1", "Trimestre 2 *"], self.Diagnostic())
                Select(self.navigateur.find_element(By.ID, "id_periode_41")).select_by_visible_text("Trimestre 1")
                self.AttendrePage()
                self.assertEqual(self.Espace("window.periodesLues"), [premier, parDefaut["N"], premier])
                self.assertEqual([l[0] for l in self.Lignes("#id_bulletin .ServiceBulletin")], ["MATHEMATIQUES", "Français"],
                                 self.Diagnostic())
                self.assertEqual(self.ErreursScripts(), [])
        with self.subTest(page="professeur"):
            self.Connecter(self.http, "professeur", premier_trimestre=False)
            premier, deuxieme, troisieme = self.TrimestresDe4A()
            defaut = self.DefautDe4A()
            self.EspionnerPeriodes("PageConseilDeClasse")
            self.Onglet(41)
            self.assertEqual(self.Espace("window.periodesLues"), [defaut["N"]])
            libelles = ["Trimestre 1", "Trimestre 2", "Trimestre 3"]
            self.assertEqual(self.Options("id_periode_41"), [l + (" *" if l == defaut["L"] else "") for l in libelles],
                             self.Diagnostic())
            autre = troisieme if defaut["N"] != troisieme["N"] else premier
            Select(self.navigateur.find_element(By.ID, "id_periode_41")).select_by_visible_text(autre["L"])
            self.AttendrePage()
            self.assertEqual(self.Espace("window.periodesLues"), [defaut["N"], autre["N"]])
            self.assertEqual(self.Options("id_periode_41"), [l + (" *" if l == autre["L"] else "") for l in libelles],
                             self.Diagnostic())
            self.assertEqual(self.ErreursScripts(), [])

    # The teacher's transcript and report card of a pupil open on today's default period of 4A
    # and offer 4A's terms: the one chosen is read for the same pupil and shown chosen.
    def test_le_releve_et_le_bulletin_d_un_eleve_chez_le_professeur_offrent_les_trimestres_de_sa_classe(self):
        for onglet, requete, eleve in ((12, "PageReleve", "id_eleve_releve"), (13, "PageBulletins", "id_eleve_bulletin")):
            with self.subTest(onglet=onglet):
                self.Connecter(self.http, "professeur", premier_trimestre=False)
                premier, deuxieme, troisieme = self.TrimestresDe4A()
                defaut = self.DefautDe4A()
                self.EspionnerPeriodes(requete)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Espace("window.periodesLues"), [defaut["N"]])
                choix = "id_periode_%d" % onglet
                libelles = ["Trimestre 1", "Trimestre 2", "Trimestre 3"]
                self.assertEqual(self.Options(choix), [l + (" *" if l == defaut["L"] else "") for l in libelles],
                                 self.Diagnostic())
                autre = deuxieme if defaut["N"] != deuxieme["N"] else premier
                choisi = Select(self.navigateur.find_element(By.ID, eleve)).first_selected_option.text
                Select(self.navigateur.find_element(By.ID, choix)).select_by_visible_text(autre["L"])
                self.AttendrePage()
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Espace("window.periodesLues"), [defaut["N"], autre["N"]])
                self.assertTrue(self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text.endswith(" - " + choisi))
                self.assertEqual(self.Options(choix), [l + (" *" if l == autre["L"] else "") for l in libelles],
                                 self.Diagnostic())
                self.assertEqual(Select(self.navigateur.find_element(By.ID, eleve)).first_selected_option.text, choisi)

    # Today's default period of the block of 4A in the teacher's set-up.
    def DefautDe4A(self):
        classe = [c for c in self.Espace("GEspace.DescriptionRessource().Classe") if c["L"] == "4A"][0]
        defaut = classe["PeriodeParDefaut"]
        return defaut[0] if isinstance(defaut, list) else defaut

    # The term ALibelle chosen on the chooser of the tab's page, unless it is the one shown.
    def ChoisirPeriode(self, onglet, libelle):
        choix = Select(self.navigateur.find_element(By.ID, "id_periode_%d" % onglet))
        if choix.first_selected_option.text != libelle:
            choix.select_by_visible_text(libelle)
            self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_periode_%d" % onglet))
                         .first_selected_option.text, libelle, self.Diagnostic())

    # Each of the teacher's pages of a term opens on today's default period of his class's block
    # and shows it chosen among 4A's terms; once the block names the third term as today's (never
    # the first, which is where the pages opened before), the page opens on the third.
    def test_les_pages_du_professeur_s_ouvrent_sur_la_periode_du_jour_de_sa_classe(self):
        pages = ((12, "PageReleve"), (13, "PageBulletins"), (25, "PageAppreciationsBulletin"),
                 (30, "PageAppreciationsReleve"), (27, "PageAppreciationsGenerales"),
                 (41, "PageConseilDeClasse"), (64, "ResultatsClasses"))
        for onglet, requete in pages:
            with self.subTest(onglet=onglet):
                self.Connecter(self.http, "professeur", premier_trimestre=False)
                trimestres = self.TrimestresDe4A()
                defaut = self.DefautDe4A()
                self.assertIn(defaut["N"], [t["N"] for t in trimestres])
                self.EspionnerPeriodes(requete)
                self.Onglet(onglet)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Espace("window.periodesLues"), [defaut["N"]])
                self.assertEqual(self.Options("id_periode_%d" % onglet),
                                 [t["L"] + (" *" if t["N"] == defaut["N"] else "") for t in trimestres],
                                 self.Diagnostic())
                troisieme = trimestres[2]
                self.navigateur.execute_script("""
                    var classe = GEspace.DescriptionRessource().Classe.filter(function (c) { return c.L === "4A"; })[0];
                    classe.PeriodeParDefaut = [{N: arguments[0].N, L: arguments[0].L}];""", troisieme)
                self.navigateur.find_element(By.ID, "id_onglet_%d" % onglet).click()
                self.AttendrePage()
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Espace("window.periodesLues"), [defaut["N"], troisieme["N"]])
                self.assertEqual(self.Options("id_periode_%d" % onglet), ["Trimestre 1", "Trimestre 2", "Trimestre 3 *"],
                                 self.Diagnostic())

    # A server whose 4A has its second and third terms' settings and is graded over the second
    # term too (Léa has 11 in maths and 14 in French there); started for the lot whose cases ask
    # for it.
    @classmethod
    def ServeurDeuxiemeTrimestre(cls):
        if cls.deuxieme_trimestre is None:
            cls.deuxieme_trimestre = Serveur(cls.racine, "deuxieme-trimestre", False, cls.processus,
                                             ["--base-demo-deuxieme-trimestre"])
        return cls.deuxieme_trimestre

    # The class results offer 4A's terms and show the one chosen: Léa's maths average is her
    # first term's 15,00 on the first and her second term's 11,00 on the second, with her general
    # average of each.
    def test_les_resultats_de_la_classe_sont_ceux_du_trimestre_choisi(self):
        self.Connecter(self.ServeurDeuxiemeTrimestre(), "professeur", premier_trimestre=False)
        premier, deuxieme, troisieme = self.TrimestresDe4A()
        self.Onglet(64)
        self.assertEqual(self.ErreursScripts(), [])
        for periode, maths, generale in ((deuxieme, "11,00", "12,50"), (premier, "15,00", "13,75")):
            with self.subTest(periode=periode["L"]):
                self.ChoisirPeriode(64, periode["L"])
                resultats = self.CellulesDuTableau("id_resultats_classe")
                self.assertTrue(resultats.get("corps"), self.Diagnostic())
                colonne = [i for i, t in enumerate(resultats["entetes"]) if t.startswith("MATHEMATIQUES")]
                self.assertEqual(len(colonne), 1, resultats)
                lea = [l for l in resultats["corps"] if l[0] == "PETIT Léa"]
                self.assertEqual(len(lea), 1, resultats)
                self.assertEqual((lea[0][colonne[0]], lea[0][-1]), (maths, generale), resultats)

    # The general appraisals offer 4A's terms: one written on the second term is read again on
    # it, on the page read after the entry and on Léa's report card of that term; the first term
    # keeps its own.
    def test_une_appreciation_generale_du_deuxieme_trimestre_y_reste(self):
        self.Connecter(self.ServeurDeuxiemeTrimestre(), "professeur", premier_trimestre=False)
        self.Onglet(27)
        champ = "textarea[aria-label^='Appréciation : PETIT Léa']"
        self.ChoisirPeriode(27, "Trimestre 1")
        premier = self.navigateur.find_elements(By.CSS_SELECTOR, champ)[0].get_attribute("value")
        self.ChoisirPeriode(27, "Trimestre 2")
        texte = "Un deuxième trimestre plus régulier"
        self.assertNotEqual(premier, texte)
        champs = self.navigateur.find_elements(By.CSS_SELECTOR, champ)
        self.assertTrue(champs, self.Diagnostic())
        champs[0].clear()
        champs[0].send_keys(texte)
        self.navigateur.find_element(By.ID, "id_enregistrer_appreciations").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertEqual(Select(self.navigateur.find_element(By.ID, "id_periode_27")).first_selected_option.text,
                         "Trimestre 2")
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, champ)[0].get_attribute("value"), texte)
        self.ChoisirPeriode(27, "Trimestre 1")
        self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, champ)[0].get_attribute("value"), premier)
        self.Onglet(13)
        self.ChoisirPeriode(13, "Trimestre 2")
        generales = self.Lignes("#id_appreciations_bulletin .AppreciationBulletin")
        self.assertIn(texte, [l[1] for l in generales], (generales, self.Diagnostic()))
        # Léa's report card of the second term, as her teacher reads it: her January grades and
        # appraisals.
        lignes = {l[0].split(" (")[0]: l for l in self.Lignes("#id_bulletin .ServiceBulletin")}
        self.assertIn("11,00", lignes.get("MATHEMATIQUES", []), (lignes, self.Diagnostic()))
        self.assertIn("Un trimestre plus difficile", lignes.get("MATHEMATIQUES", []), lignes)

    # The results' graph of the family opens on today's default period once the set-up offers it
    # among the terms whose transcript is published, and draws the term chosen.
    def test_le_graphique_des_resultats_s_ouvre_sur_la_periode_du_jour_et_dessine_celle_choisie(self):
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(self.http, page)
                self.assertIn(38, self.Espace("GEspace.onglets"))
                self.navigateur.execute_script("""
                    var dialogue = GEspace.dialogue, appeler = dialogue.Appeler.bind(dialogue);
                    window.periodesLues = [];
                    dialogue.Appeler = function (aNom, aAppel) {
                      if (aNom === "Graphique") window.periodesLues.push((aAppel.donnees.periode || {}).N);
                      return appeler(aNom, aAppel);
                    };""")
                self.Onglet(38)
                self.assertEqual(self.ErreursScripts(), [])
                description = self.Espace("GEspace.DescriptionOnglet(38)")
                premier = [p for p in description["Periode"] if p["G"] == 2][0]
                parDefaut = description["PeriodeParDefaut"][0]
                self.assertEqual(parDefaut["L"], "Trimestre 2")
                self.assertEqual(self.Options("id_periode_38"), ["Trimestre 1 *"], self.Diagnostic())
                self.assertEqual(self.Espace("window.periodesLues"), [premier["N"]])
                self.navigateur.execute_script(
                    "GEspace.DescriptionOnglet(38).Periode.push({G: 2, N: arguments[0].N, L: arguments[0].L});", parDefaut)
                self.navigateur.find_element(By.ID, "id_onglet_38").click()
                self.AttendrePage()
                self.assertEqual(self.Espace("window.periodesLues"), [premier["N"], parDefaut["N"]])
                self.assertEqual(self.Options("id_periode_38"), ["Trimestre 1", "Trimestre 2 *"], self.Diagnostic())
                Select(self.navigateur.find_element(By.ID, "id_periode_38")).select_by_visible_text("Trimestre 1")
                self.AttendrePage()
                self.assertEqual(self.Espace("window.periodesLues"), [premier["N"], parDefaut["N"], premier["N"]])
                self.assertEqual(len(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page img")), 1, self.Diagnostic())
                self.assertEqual(self.ErreursScripts(), [])


    # Latenesses on the call sheet

    # A server whose base publishes the pupils' lateness to the families; another whose teachers'
    # profiles leave out the lateness entry. Each started for the lot whose cases ask for it.
    @classmethod
    def ServeurAppelRetards(cls):
        if getattr(cls, "appel_retards", None) is None:
            cls.appel_retards = Serveur(cls.racine, "appel-retards", False, cls.processus,
                                        ["--base-demo-retards-parents"])
        return cls.appel_retards

    # The same, its teachers calling the roll back to the fourth week of the year.
    @classmethod
    def ServeurAppelRetardsAnciens(cls):
        if getattr(cls, "appel_retards_anciens", None) is None:
            cls.appel_retards_anciens = Serveur(cls.racine, "appel-retards-anciens", False, cls.processus,
                                                ["--base-demo-retards-parents", "--base-demo-appel-jours-avant", "200"])
        return cls.appel_retards_anciens

    @classmethod
    def ServeurSansSaisieRetard(cls):
        if getattr(cls, "sans_saisie_retard", None) is None:
            cls.sans_saisie_retard = Serveur(cls.racine, "sans-saisie-retard", False, cls.processus,
                                             ["--base-demo-sans-saisie-retard"])
        return cls.sans_saisie_retard

    # The pupil's line of the call sheet.
    def LigneAppel(self, eleve):
        for ligne in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel tbody tr"):
            if ligne.find_element(By.CSS_SELECTOR, ".EleveFeuilleAppel").text == eleve:
                return ligne
        self.fail("%s n'est pas sur la feuille d'appel : %s" % (eleve, self.Diagnostic()))

    # What the pupil's line says of her: absent, late, and the minutes her lateness field holds
    # (None when hidden).
    def EtatAppel(self, eleve):
        ligne = self.LigneAppel(eleve)
        champ = ligne.find_element(By.CSS_SELECTOR, "input.DureeRetard")
        return (ligne.find_element(By.CSS_SELECTOR, "input.CaseAbsent").is_selected(),
                ligne.find_element(By.CSS_SELECTOR, "input.CaseRetard").is_selected(),
                champ.get_attribute("value") if champ.is_displayed() else None)

    # Marks the pupil as the case says (absent, late, minutes when given), sends the sheet and
    # waits for the sheet (feuille) read again.
    def EnregistrerRetard(self, eleve, absent, retard, minutes=None, feuille="PageSaisieAbsences"):
        ligne = self.LigneAppel(eleve)
        for classe, voulu in (("CaseAbsent", absent), ("CaseRetard", retard)):
            case = ligne.find_element(By.CSS_SELECTOR, "input." + classe)
            if case.is_selected() != voulu:
                case.click()
        if minutes is not None:
            champ = ligne.find_element(By.CSS_SELECTOR, "input.DureeRetard")
            champ.clear()
            champ.send_keys(str(minutes))
        lectures = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count(feuille)
        envois = [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieAbsences")
        self.navigateur.find_element(By.ID, "id_enregistrer_appel").click()
        Attendre(lambda: [a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count(feuille) > lectures,
                 "la feuille d'appel n'est pas relue : " + self.Diagnostic())
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertGreater([a["nom"] for a in self.Espace("GEspace.dialogue.journal")].count("SaisieAbsences"), envois)

    # Opens the teacher's call sheet on the Monday lesson of the fourth week of the year, a week
    # of the first term that holds no event of Léa's.
    def FeuilleAppelQuatriemeSemaine(self):
        self.Onglet(29)
        semaines = Select(self.navigateur.find_element(By.ID, "id_semaine_cours"))
        semaines.select_by_value("4")
        Attendre(lambda: self.Espace("(document.getElementById('id_semaine_cours') || {}).value") == "4"
                 and self.Espace("document.getElementById('id_page').getAttribute('data-etat')") == "pret",
                 "la semaine choisie n'est pas lue")
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
        self.assertIn("MATHEMATIQUES", titre, self.Diagnostic())

    # The teacher marks Léa late on his call sheet: the column offers the school's default
    # duration, which he changes; the lateness is the data server's and the web server's, read
    # back on the sheet after a new session and after the server's restart, shown on Léa's and
    # her father's school-life tab and counted on her first term's report card. Marked absent,
    # she is no longer late; marked present, she is neither.
    def test_le_professeur_note_un_retard_a_l_appel_et_il_se_compte_partout(self):
        serveur = self.ServeurAppelRetardsAnciens()
        self.Connecter(serveur, "professeur")
        self.FeuilleAppelQuatriemeSemaine()
        colonnes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel thead th")]
        self.assertEqual(colonnes[:3], ["Élève", "Absent", "En retard"], self.Diagnostic())
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, False, None))
        # Ticked late, she is given the school's default lateness.
        self.LigneAppel("PETIT Léa").find_element(By.CSS_SELECTOR, "input.CaseRetard").click()
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, True, "5"))
        self.assertIn("PageSaisieAbsences_General", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
        self.EnregistrerRetard("PETIT Léa", False, True)
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, True, "5"), self.Diagnostic())
        self.EnregistrerRetard("PETIT Léa", False, True, 12)
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, True, "12"), self.Diagnostic())
        self.Capture("professeur-appel-retard.png")
        for lecture in ("nouvelle session", "serveur relance"):
            with self.subTest(lecture=lecture):
                if lecture == "serveur relance":
                    self.navigateur.get("about:blank")
                    serveur.processus.Arreter()
                    serveur.Lancer(self.processus)
                self.Connecter(serveur, "professeur")
                self.FeuilleAppelQuatriemeSemaine()
                self.assertEqual(self.EtatAppel("PETIT Léa"), (False, True, "12"), self.Diagnostic())
        # Her lateness of 21 September beside the one of the base, on her tab and her father's,
        # and on her card of the first term, where she was late twice.
        for page in ("eleve", "parent"):
            with self.subTest(page=page):
                self.Connecter(serveur, page)
                self.Onglet(19)
                self.assertEqual(self.ErreursScripts(), [])
                retards = [l for l in self.Lignes("#id_vie_scolaire .EvenementVieScolaire") if l[0] == "Retard"]
                self.assertEqual(len(retards), 2, self.Diagnostic())
                self.assertTrue([l for l in retards if any("21/09/2026" in c for c in l) and any("12" in c for c in l)],
                                retards)
                self.Onglet(13)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertEqual(self.Lignes("#id_absences_bulletin .AbsenceBulletin"),
                                 [["Demi-journées d'absence", "0"], ["Retards", "2"]], self.Diagnostic())
        # Absent, she is not late as well; present, she is neither.
        self.Connecter(serveur, "professeur")
        self.FeuilleAppelQuatriemeSemaine()
        self.LigneAppel("PETIT Léa").find_element(By.CSS_SELECTOR, "input.CaseAbsent").click()
        self.assertEqual(self.EtatAppel("PETIT Léa"), (True, False, None))
        self.EnregistrerRetard("PETIT Léa", True, False)
        self.assertEqual(self.EtatAppel("PETIT Léa"), (True, False, None), self.Diagnostic())
        self.EnregistrerRetard("PETIT Léa", False, False)
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, False, None), self.Diagnostic())
        self.Connecter(serveur, "eleve")
        self.Onglet(13)
        self.assertEqual(self.Lignes("#id_absences_bulletin .AbsenceBulletin"),
                         [["Demi-journées d'absence", "0"], ["Retards", "1"]], self.Diagnostic())

    # The officer marks Léa late on the call sheet of her class's lesson, as the school-life staff
    # may wherever they call the roll: the sheet offers the school's default duration; the
    # lateness is read back on the sheet in a new session, listed among the year's absences and
    # lateness on its day, and shown on her father's school-life tab, which publishes lateness.
    # Marked present again, she is not late.
    def test_la_vie_scolaire_note_un_retard_a_l_appel_que_la_famille_lit(self):
        serveur = self.ServeurAppelRetards()
        self.Connecter(serveur, "viescolaire")
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        colonnes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel thead th")]
        self.assertEqual(colonnes[:3], ["Élève", "Absent", "En retard"], self.Diagnostic())
        titre = self.navigateur.find_element(By.CSS_SELECTOR, "#id_page .TitrePage").text
        jour = re.search(r"\d\d/\d\d/\d{4}", titre).group(0)
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, False, None), self.Diagnostic())
        try:
            self.EnregistrerRetard("PETIT Léa", False, True)
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            self.assertEqual(self.EtatAppel("PETIT Léa"), (False, True, "5"), self.Diagnostic())
            self.Capture("viescolaire-appel-retard.png")
            self.Connecter(serveur, "viescolaire")
            self.Onglet(29)
            self.assertEqual(self.EtatAppel("PETIT Léa"), (False, True, "5"), self.Diagnostic())
            retards = [l for l in self.AbsencesEtRetards(jour)
                       if l[:3] == ["PETIT Léa", "4A", "Retard"] and l[3].startswith(jour)]
            self.assertEqual([l[4] for l in retards], ["5 min"], self.Diagnostic())
            self.Connecter(serveur, "parent")
            self.Onglet(19)
            self.assertEqual(self.ErreursScripts(), [])
            retards = [l for l in self.Lignes("#id_vie_scolaire .EvenementVieScolaire")
                       if l[0] == "Retard" and any(c.startswith(jour) for c in l)]
            self.assertEqual(len(retards), 1, self.Diagnostic())
        finally:
            self.Connecter(serveur, "viescolaire")
            self.Onglet(29)
            self.EnregistrerRetard("PETIT Léa", False, False)
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, False, None), self.Diagnostic())

    # On his phone the teacher marks Léa late on today's lesson, with the school's default
    # duration, then absent, which takes the lateness back, then present.
    def test_sur_son_telephone_le_professeur_note_un_retard_a_l_appel(self):
        serveur = self.ServeurAppelRetards()
        self.Connecter(serveur, "mobile.professeur")
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        colonnes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel thead th")]
        self.assertEqual(colonnes[:3], ["Élève", "Absent", "En retard"], self.Diagnostic())
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, False, None), self.Diagnostic())
        try:
            self.EnregistrerRetard("PETIT Léa", False, True, None, "PageMobileFeuilleAppel")
            self.assertEqual(self.EtatAppel("PETIT Léa"), (False, True, "5"), self.Diagnostic())
            self.Capture("mobile.professeur-appel-retard.png")
            self.EnregistrerRetard("PETIT Léa", True, False, None, "PageMobileFeuilleAppel")
            self.assertEqual(self.EtatAppel("PETIT Léa"), (True, False, None), self.Diagnostic())
        finally:
            self.EnregistrerRetard("PETIT Léa", False, False, None, "PageMobileFeuilleAppel")
        self.assertEqual(self.EtatAppel("PETIT Léa"), (False, False, None), self.Diagnostic())
        self.assertEqual([e for e in self.Espace("GEspace.erreurs") if e["code"] in (4, 10)], [])

    # A teacher whose profile leaves out the lateness entry sees no lateness column, on his desk
    # or his phone; a lateness his page sends all the same is refused and the sheet keeps none.
    def test_sans_le_droit_le_professeur_ne_note_pas_de_retard(self):
        serveur = self.ServeurSansSaisieRetard()
        for page in ("professeur", "mobile.professeur"):
            with self.subTest(page=page):
                self.Connecter(serveur, page)
                self.Onglet(29)
                self.assertEqual(self.ErreursScripts(), [])
                colonnes = [c.text for c in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel thead th")]
                self.assertIn("Absent", colonnes, self.Diagnostic())
                self.assertNotIn("En retard", colonnes)
                self.assertEqual(self.navigateur.find_elements(By.CSS_SELECTOR, "#id_feuille_appel .CaseRetard"), [])
                self.assertNotIn("PageSaisieAbsences_General", [a["nom"] for a in self.Espace("GEspace.dialogue.journal")])
        # The phone's sheet of today's lesson, whose line for Léa is sent with a lateness.
        reponse = self.navigateur.execute_async_script("""
            var fin = arguments[arguments.length - 1];
            var dialogue = GEspace.dialogue;
            dialogue.Appeler("PageMobileListeCours", {_Signature_: {onglet: 29}, donnees: {}}).then(function (aListe) {
              var cours = GValeurVariable(GDonneesReponse(aListe).ListeCours)[0];
              var xml = "<PageMobileFeuilleAppel>" + GXmlCours(cours) + "<Date>" + GXmlAttribut(GDateDuCours(cours).V) +
                        "</Date></PageMobileFeuilleAppel>";
              return dialogue.Appeler("PageMobileFeuilleAppel", {_Signature_: {onglet: 29}, donnees: {}, xml: xml})
                .then(function (aFeuille) {
                  var lea = GFilsXml(GFilsXml(GRacineXmlReponse(aFeuille), "ListeEleves")[0], "Eleve")[0];
                  return dialogue.Appeler("SaisieAbsences", {_Signature_: {onglet: 29}, donnees: {
                    Cours: GElementSignature(cours), Date: GDateDuCours(cours),
                    ListeEleves: [{N: lea.getAttribute("N"), G: 4, Absent: false, Retard: true, DureeRetard: 5}]}});
                });
            }).then(function (aReponse) { fin(JSON.stringify(GRefusSaisie(aReponse, "refus") || null)); },
                    function (aErreur) { fin(JSON.stringify({erreur: aErreur.message || aErreur.titre || String(aErreur)})); });
        """)
        self.assertNotEqual(reponse, "null", self.Diagnostic())
        self.Onglet(29)
        self.assertEqual(self.ErreursScripts(), [])
        self.assertFalse(self.CaseAbsent("PETIT Léa").is_selected(), self.Diagnostic())
        with open(serveur.journal_donnees, encoding="utf-8") as journal:
            self.assertNotIn("APPEL", journal.read(), self.Diagnostic())

    # The grade sheet's special grades: typed by their letter or chosen, carried to the data server
    # and back, and counted on the pupil's and parent's pages as the averages count them.

    # The teacher's sheet of his maths service on that server, on the assessment whose comment is
    # given (the new assessment's form without it); Léa's grade cell.
    def FeuilleDeNotesMaths(self, serveur, commentaire=None):
        self.Connecter(serveur, "professeur")
        self.Onglet(23)
        self.assertEqual(self.ErreursScripts(), [])
        services = Select(self.navigateur.find_element(By.ID, "id_service_notes"))
        maths = [o.text for o in services.options if "MATHEMATIQUES" in o.text]
        self.assertTrue(maths, self.Diagnostic())
        if services.first_selected_option.text != maths[0]:
            services.select_by_visible_text(maths[0])
            self.AttendrePage()
        if commentaire is not None:
            devoirs = Select(self.navigateur.find_element(By.ID, "id_devoir_notes"))
            choix = [o.text for o in devoirs.options if commentaire in o.text]
            self.assertEqual(len(choix), 1, [o.text for o in devoirs.options])
            devoirs.select_by_visible_text(choix[0])
            self.AttendrePage()
        return self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']")

    # Léa's cell given that text, the sheet saved and read again on the same assessment; her cell.
    def SaisirNoteDeLea(self, champ, texte):
        champ.clear()
        if texte:
            champ.send_keys(texte)
        self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
        self.AttendrePage()
        self.assertEqual(self.ErreursScripts(), [])
        self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
        self.assertEqual(self.navigateur.find_element(By.ID, "id_erreur_notes").text, "")
        return self.navigateur.find_element(By.CSS_SELECTOR, "input[aria-label='Note : PETIT Léa']")

    # Léa's maths line of her first-term transcript, read in that space: her average and the
    # assessments' cell.
    def ReleveMathsDeLea(self, serveur, page):
        self.Connecter(serveur, page)
        self.Onglet(12)
        self.assertEqual(self.ErreursScripts(), [])
        releve = self.Releve()
        self.assertIsNotNone(releve, self.Diagnostic())
        maths = [l for l in releve["lignes"] if l["Matière"].startswith("MATHEMATIQUES")]
        self.assertEqual(len(maths), 1, releve)
        return maths[0]["Moyenne de l'élève"], maths[0]["Devoirs"]

    # Her maths average on the report card of the first term, read in that space.
    def BulletinMathsDeLea(self, serveur, page):
        self.Connecter(serveur, page)
        self.Onglet(13)
        self.assertEqual(self.ErreursScripts(), [])
        lignes = [l for l in self.Lignes("#id_bulletin .ServiceBulletin") if l and l[0] == "MATHEMATIQUES"]
        self.assertEqual(len(lignes), 1, self.Diagnostic())
        return lignes[0][2]

    # The server stopped and started again on the same data server, which it loads anew.
    def RelancerServeur(self, serveur, processus):
        self.navigateur.get("about:blank")
        self.LireLog()
        serveur.processus.Arreter()
        serveur.Lancer(processus)

    # Léa's grade of a new maths assessment (coefficient 1, out of 20, beside her 15/20 of the
    # term) goes from 9 points to each special grade typed by its letter: the sheet shows its
    # abbreviation, her transcript too, and her average leaves it out (15,00 rather than 12,00,
    # or 7,50 were it a zero); removed, changed back, read after a restart of the server.
    def test_une_annotation_saisie_par_sa_lettre_va_au_releve_et_au_bulletin_sans_compter(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "annotations", False, processus)
            champ = self.FeuilleDeNotesMaths(serveur)
            commentaire = "Devoir annoté"
            self.navigateur.find_element(By.ID, "id_commentaire_devoir").send_keys(commentaire)
            champ.send_keys("9")
            self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            champ = self.FeuilleDeNotesMaths(serveur, commentaire)
            self.assertEqual(champ.get_attribute("value"), "9,00")
            # (15 + 9) / 2.
            self.assertEqual(self.ReleveMathsDeLea(serveur, "eleve")[0], "12,00")
            self.assertEqual(self.BulletinMathsDeLea(serveur, "parent"), "12,00")

            for lettre, abreviation in (("a", "Abs"), ("d", "Disp"), ("n", "N.Not"), ("i", "Inap"), ("r", "N.Rdu")):
                with self.subTest(annotation=abreviation):
                    champ = self.FeuilleDeNotesMaths(serveur, commentaire)
                    champ.clear()
                    champ.send_keys(lettre + "\t")
                    # Typed by its letter, the cell shows the grade's abbreviation before it goes.
                    self.assertEqual(champ.get_attribute("value"), abreviation)
                    champ = self.SaisirNoteDeLea(champ, lettre)
                    self.assertEqual(champ.get_attribute("value"), abreviation)
                    moyenne, devoirs = self.ReleveMathsDeLea(serveur, "eleve")
                    self.assertEqual(moyenne, "15,00", devoirs)
                    self.assertIn(abreviation, devoirs)
            self.assertEqual(self.ReleveMathsDeLea(serveur, "parent")[0], "15,00")
            self.assertEqual(self.BulletinMathsDeLea(serveur, "eleve"), "15,00")

            # A letter of no special grade is refused on the sheet, in words that give the others;
            # nothing goes.
            champ = self.FeuilleDeNotesMaths(serveur, commentaire)
            envois = len([a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieNotes"])
            for texte in ("z", "Abse", "-3"):
                with self.subTest(refus=texte):
                    champ.clear()
                    champ.send_keys(texte)
                    self.navigateur.find_element(By.ID, "id_enregistrer_notes").click()
                    self.assertEqual(self.navigateur.find_element(By.ID, "id_erreur_notes").text,
                                     "La note de PETIT Léa n'est ni un nombre de points du barème ni une annotation "
                                     "(a : Abs, d : Disp, n : N.Not, i : Inap, r : N.Rdu).")
            self.assertEqual(len([a for a in self.Espace("GEspace.dialogue.journal") if a["nom"] == "SaisieNotes"]),
                             envois)
            # Removed, then chosen by its abbreviation in any case, then points again and absent.
            for texte, relu in (("", ""), ("disp", "Disp"), ("9", "9,00"), ("A", "Abs")):
                champ = self.SaisirNoteDeLea(champ, texte)
                self.assertEqual(champ.get_attribute("value"), relu, texte)

            # What the server's base holds comes back from the data server after a restart.
            self.RelancerServeur(serveur, processus)
            self.assertEqual(self.FeuilleDeNotesMaths(serveur, commentaire).get_attribute("value"), "Abs")
            for page in ("eleve", "parent"):
                moyenne, devoirs = self.ReleveMathsDeLea(serveur, page)
                self.assertEqual(moyenne, "15,00", page)
                self.assertIn("Abs", devoirs, page)

            # On a phone's width the sheet offers the special grades too, its cell within the window.
            self.EnLargeurDeTelephone()
            champ = self.FeuilleDeNotesMaths(serveur, commentaire)
            self.assertLessEqual(self.navigateur.execute_script(
                "return arguments[0].getBoundingClientRect().right;", champ), self.Espace("document.documentElement.clientWidth"))
            self.assertEqual(self.Espace("Array.prototype.map.call(document.querySelectorAll('#id_notes_speciales option'),"
                                         " function (o) { return o.value; })"), ["Abs", "Disp", "N.Not", "Inap", "N.Rdu"])
            self.assertEqual(self.SaisirNoteDeLea(champ, "d").get_attribute("value"), "Disp")
            moyenne, devoirs = self.ReleveMathsDeLea(serveur, "eleve")
            self.assertEqual(moyenne, "15,00")
            self.assertIn("Disp", devoirs)
            self.Capture("professeur-saisie-annotation-telephone.png")
        finally:
            self.ArreterProgrammes(processus)


    # The questions of the teacher's quizzes, under the form of the quiz chosen.

    # The section of the quiz chosen once the server has read its content (the first reading
    # may find the server still fetching it: choosing the quiz again reads it again): its title,
    # then each question's title line, statement and answers, as [text, right answer].
    def QuestionsSaisieQCM(self, titre):
        def Lues():
            Select(self.navigateur.find_element(By.ID, "id_choix_qcm")).select_by_visible_text(titre)
            self.AttendrePage()
            if not self.navigateur.find_elements(By.ID, "id_questions_saisie_qcm"):
                Select(self.navigateur.find_element(By.ID, "id_choix_qcm")).select_by_index(0)
                self.AttendrePage()
                return None
            return self.navigateur.execute_script("""
                var section = document.getElementById("id_section_questions_qcm");
                return [section.querySelector("#id_titre_questions_qcm").textContent,
                  Array.prototype.map.call(section.querySelectorAll("#id_questions_saisie_qcm > li"), function (aQuestion) {
                    return [aQuestion.querySelector(".TitreQuestionSaisieQCM").textContent,
                      aQuestion.querySelector(".EnonceQuestionSaisieQCM").textContent,
                      Array.prototype.map.call(aQuestion.querySelectorAll(".ReponseSaisieQCM"), function (aReponse) {
                        return [aReponse.textContent, aReponse.classList.contains("Bonne")];
                      })];
                  })];""")
        return Attendre(Lues, "les questions de l'exercice ne s'affichent pas")

    # Under the quiz he wrote, the maths teacher reads its three questions, one of each kind,
    # with their points, their statements and the right answers marked, and the quiz's count of
    # questions and total of points; his quiz without question says it has none.
    def test_le_professeur_relit_les_questions_de_son_exercice(self):
        self.Connecter(self.http, "professeur")
        self.Onglet(85)
        self.assertEqual(self.ErreursScripts(), [])
        titre, questions = self.QuestionsSaisieQCM("Fractions égales")
        self.assertEqual(self.navigateur.find_element(By.CSS_SELECTOR, "#id_section_questions_qcm h4").text,
                         "Questions")
        self.assertEqual(titre, "Fractions égales - 3 questions - total de points 3")
        attendues = [
            ["Moitié (Choix unique, 1 pt)", "Quelle fraction est égale à 2/4 ?",
             [["1/2 ✓", True], ["1/3", False], ["2/3", False]]],
            ["Tiers (Choix multiple, 1 pt)", "Quelles fractions sont égales à 1/3 ?",
             [["2/6 ✓", True], ["3/9 ✓", True], ["3/6", False]]],
            ["Somme (Réponse à saisir, 1 pt)", "Combien font 1/4 + 1/4 ? (une fraction simplifiée)",
             [["1/2 ✓", True]]],
        ]
        self.assertEqual(questions, attendues, self.Diagnostic())
        self.Capture("professeur-questions-qcm.png")
        self.assertEqual(self.QuestionsSaisieQCM("Fractions"), ["Fractions - 0 questions - total de points 0", []])
        # A new quiz's form has no question to list.
        Select(self.navigateur.find_element(By.ID, "id_choix_qcm")).select_by_index(0)
        self.AttendrePage()
        self.assertEqual(self.navigateur.find_elements(By.ID, "id_section_questions_qcm"), [])
        self.assertEqual(self.ErreursScripts(), [])

    # The visit under Léa's internship, as her maths teacher and her tutor read it: its date, its
    # comment, its kind and whether it is published, each a line in words; no heading stands
    # over nothing (the kind's colour is not shown). The tutor's company page names its contacts'
    # roles in words too. The tutor's on programs of their own, whose base has the company.
    def test_la_visite_du_stage_se_lit_en_lignes_chez_le_professeur_et_le_tuteur(self):
        def Visite():
            self.Onglet(42)
            self.assertEqual(self.ErreursScripts(), [])
            sections = self.SectionsDeLaVueXml()
            self.assertEqual([t for t, contenu in sections if not contenu], [], sections)
            vue = self.VueXml()
            self.assertIsNotNone(vue, self.Diagnostic())
            for ligne in (["Date", "05/02/2027"], ["Commentaire", "Léa est bien accueillie."],
                          ["Événement", "Visite en entreprise"], ["Publié", "non"]):
                self.assertIn(ligne, vue["lignes"], vue)
            self.assertEqual([t for t in vue["sections"] if t == "Visite en entreprise"], ["Visite en entreprise"], vue)

        with self.subTest(page="professeur"):
            self.Connecter(self.http, "professeur")
            Visite()
        processus = []
        try:
            serveur = Serveur(self.racine, "entreprise-visite", False, processus, ["--base-demo-entreprise"])
            with self.subTest(page="entreprise"):
                self.ConnecterTuteur(serveur)
                Visite()
                self.Capture("entreprise-visite-du-stage.png")
                self.Onglet(69)
                self.assertEqual(self.ErreursScripts(), [])
                self.assertIn(["Est maître de stage", "oui"], self.VueXml()["lignes"], self.Diagnostic())
        finally:
            self.ArreterProgrammes(processus)

    # The staff member, the teacher and the internship tutor change their own passwords on their
    # account tab, each then let in with the new one only. On programs of their own, whose base
    # has the company and lets the tutor reach his account.
    def test_le_personnel_le_professeur_et_le_tuteur_changent_leur_mot_de_passe(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "mots-de-passe", False, processus, ["--base-demo-entreprise"])
            for page, identifiant, ancien, nouveau in (("viescolaire", "claire.martin", "Demo4", "Martin2Demo"),
                                                      ("professeur", "jean.dupont", "Demo3", "Dupont2Demo"),
                                                      ("entreprise", "marc.leroy", "Demo8", "Leroy2Demo")):
                with self.subTest(page=page):
                    self.Ouvrir(serveur, page)
                    self.SeConnecter(identifiant, ancien)
                    self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
                    self.AttendrePage()
                    self.Onglet(21)
                    self.assertEqual(self.ChangerMotDePasse(ancien, nouveau), "Votre mot de passe a été modifié.",
                                     self.Diagnostic())
                    self.assertEqual(self.ErreursScripts(), [])
                    self.Ouvrir(serveur, page)
                    self.SeConnecter(identifiant, ancien)
                    self.assertIn("incorrect", self.AttendreConnexion())
                    self.Ouvrir(serveur, page)
                    self.SeConnecter(identifiant, nouveau)
                    self.assertEqual(self.AttendreConnexion(), "espace", self.Diagnostic())
            self.assertEqual(serveur.journal_donnees.read_text(errors="replace").count("MOT DE PASSE MODIFIE"), 3)
        finally:
            self.ArreterProgrammes(processus)

    # Every tab of Léa's internship tutor, on programs of their own whose base has the company.
    def test_chaque_onglet_publie_de_l_entreprise_s_affiche(self):
        processus = []
        try:
            serveur = Serveur(self.racine, "entreprise-onglets", False, processus, ["--base-demo-entreprise"])
            self.VerifierChaqueOnglet("entreprise", serveur)
        finally:
            self.ArreterProgrammes(processus)

    # The tutor's own details: his company and his function read as their names, not as fields he
    # types in (whose empty text would go back as their values), and the list of the company's
    # functions is no field; his e-mail address and mobile phone, changed, are his page's in a new
    # session. On programs of their own, whose base has the company.
    def test_le_tuteur_modifie_ses_informations_personnelles(self):
        def Champs():
            return {c.get_attribute("data-champ"): c for c in
                    self.navigateur.find_elements(By.CSS_SELECTOR, "#id_page .ChampInfosPerso")}

        processus = []
        try:
            serveur = Serveur(self.racine, "tuteur-informations", False, processus, ["--base-demo-entreprise"])
            self.ConnecterTuteur(serveur)
            self.Onglet(49)
            self.assertEqual(self.ErreursScripts(), [])
            self.assertEqual(sorted(Champs()), ["EMail", "EMailAutorise", "Fax", "IndicatifTel", "TelephoneFixe",
                                                "TelephonePortable"], self.Diagnostic())
            lignes = {l.find_element(By.TAG_NAME, "th").text: l.find_element(By.TAG_NAME, "td").text
                      for l in self.navigateur.find_elements(By.CSS_SELECTOR, "#id_infos_perso_Informations tr.LigneDonnees")}
            self.assertEqual((lignes.get("Nom"), lignes.get("Entreprise")), ("LEROY", "Librairie du Centre"), lignes)
            self.assertNotIn("Fonctions", lignes)
            for champ, valeur in (("EMail", "marc.leroy@librairie.demo"), ("TelephonePortable", "0611223344")):
                Champs()[champ].clear()
                Champs()[champ].send_keys(valeur)
            self.navigateur.find_element(By.ID, "id_enregistrer_infos_perso").click()
            Attendre(lambda: "SaisieInformations" in [a["nom"] for a in self.Espace("GEspace.dialogue.journal")],
                     "les informations ne sont pas envoyées")
            self.AttendrePage()
            self.assertNotIn("Erreur", self.Message(), self.Diagnostic())
            self.assertRegex(serveur.journal_donnees.read_text(errors="replace"), r"INFORMATIONS [1-9]")
            self.Capture("entreprise-informations-personnelles.png")
            self.ConnecterTuteur(serveur)
            self.Onglet(49)
            self.assertEqual([Champs()[c].get_attribute("value") for c in ("EMail", "TelephonePortable")],
                             ["marc.leroy@librairie.demo", "0611223344"], self.Diagnostic())
            self.assertEqual(self.ErreursScripts(), [])
        finally:
            self.ArreterProgrammes(processus)


def main():
    global ARGUMENTS
    lecteur = argparse.ArgumentParser()
    lecteur.add_argument("--programme", required=True)
    lecteur.add_argument("--donnees", required=True)
    lecteur.add_argument("--configuration", required=True)
    lecteur.add_argument("--courriel", required=True)
    lecteur.add_argument("--resultats", required=True)
    lecteur.add_argument("--lot", default="0/1")
    ARGUMENTS, reste = lecteur.parse_known_args()
    rang, nombre = (int(n) for n in ARGUMENTS.lot.split("/"))
    if not 0 <= rang < nombre:
        lecteur.error("--lot RANG/NOMBRE, 0 <= RANG < NOMBRE")

    class ChargeurDuLot(unittest.TestLoader):
        def getTestCaseNames(self, classe):
            return [nom for i, nom in enumerate(super().getTestCaseNames(classe)) if i % nombre == rang]

    unittest.main(argv=[sys.argv[0]] + reste, testLoader=ChargeurDuLot(), verbosity=2)


if __name__ == "__main__":
    main()
