SELECT NVL(quelm.pkg_quelm.get_NO_INSERT,0) NO_INSERT, NVL(quelm.pkg_quelm.get_NO_UPDATE,0) NO_UPDATE, NVL(quelm.pkg_quelm.get_NO_DELETE,0) NO_DELETE from DUAL
