-- Web search sites and car sites of the two search launchers. "%kobus%"
-- marks where the search text (or the car make) goes in each address.
CREATE TABLE BuscadoresGenericos (
    CLAVE INTEGER PRIMARY KEY,
    BUSCADOR TEXT,
    PLANTILLA TEXT,
    GRUPO TEXT,
    ESPACIOS TEXT
);
INSERT INTO BuscadoresGenericos (CLAVE, BUSCADOR, PLANTILLA, GRUPO, ESPACIOS) VALUES
 (1, 'Google España', 'https://www.google.es/search?q=%kobus%', 'espanol', '+'),
 (2, 'Wikipedia en español', 'https://es.wikipedia.org/w/index.php?search=%kobus%', 'espanol', '+'),
 (3, 'Diccionario de la lengua española', 'https://dle.rae.es/%kobus%', 'espanol', ''),
 (4, 'Google', 'https://www.google.com/search?q=%kobus%', 'ingles', '+'),
 (5, 'Bing', 'https://www.bing.com/search?q=%kobus%', 'ingles', '+'),
 (6, 'DuckDuckGo', 'https://duckduckgo.com/?q=%kobus%', 'ingles', '+'),
 (7, 'Yahoo', 'https://search.yahoo.com/search?p=%kobus%', 'ingles', '+'),
 (8, 'Wikipedia in English', 'https://en.wikipedia.org/w/index.php?search=%kobus%', 'ingles', '+'),
 (9, 'Wikipedia euskaraz', 'https://eu.wikipedia.org/w/index.php?search=%kobus%', 'vasco', '+'),
 (10, 'Ecosia', 'https://www.ecosia.org/search?q=%kobus%', 'otros', '+'),
 (11, 'Qwant', 'https://www.qwant.com/?q=%kobus%', 'otros', '+'),
 (12, 'Startpage', 'https://www.startpage.com/do/search?q=%kobus%', 'otros', '+'),
 (13, 'Brave Search', 'https://search.brave.com/search?q=%kobus%', 'otros', '+'),
 (14, 'Wikipedia en català', 'https://ca.wikipedia.org/w/index.php?search=%kobus%', 'otros', '+'),
 (15, 'Wikipedia en galego', 'https://gl.wikipedia.org/w/index.php?search=%kobus%', 'otros', '+');

CREATE TABLE BuscadoresCoches (
    CLAVE INTEGER PRIMARY KEY,
    BUSCADOR TEXT,
    PLANTILLA TEXT,
    MAYUSCULAS TEXT
);
INSERT INTO BuscadoresCoches (CLAVE, BUSCADOR, PLANTILLA, MAYUSCULAS) VALUES
 (1, 'Wikipedia en español', 'https://es.wikipedia.org/wiki/%kobus%', 'primera'),
 (2, 'Wikipedia in English', 'https://en.wikipedia.org/wiki/%kobus%', 'primera'),
 (3, 'Google', 'https://www.google.es/search?q=%kobus%', 'no'),
 (4, 'Google imágenes', 'https://www.google.es/search?tbm=isch&q=%kobus%', 'no'),
 (5, 'Bing', 'https://www.bing.com/search?q=%kobus%', 'no'),
 (6, 'DuckDuckGo', 'https://duckduckgo.com/?q=%kobus%', 'no'),
 (7, 'YouTube', 'https://www.youtube.com/results?search_query=%kobus%', 'no');
