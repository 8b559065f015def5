<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Applet</name>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Reconectar</translation>
    </message>
    <message>
        <source>&amp;Generate log</source>
        <translation>&amp;Generar registro</translation>
    </message>
    <message>
        <source>&amp;Restart modem</source>
        <translation>Re&amp;iniciar módem</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Con&amp;figuración</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Establishing connection</source>
        <translation>Estableciendo conexión</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Tiempo de conexión agotado</translation>
    </message>
    <message>
        <source>Restarting modem</source>
        <translation>Reiniciando el módem</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Conexión terminada</translation>
    </message>
    <message>
        <source>Daemon error</source>
        <translation>Error del servicio</translation>
    </message>
    <message>
        <source>Incorrect DNS servers</source>
        <translation>Servidores DNS incorrectos</translation>
    </message>
    <message>
        <source>OpenDNS set</source>
        <translation>OpenDNS establecido</translation>
    </message>
    <message>
        <source>Setting OpenDNS failed</source>
        <translation>Error al establecer OpenDNS</translation>
    </message>
    <message>
        <source>Waiting for synchronization</source>
        <translation>Esperando la sincronización</translation>
    </message>
    <message>
        <source>Synchronization failed</source>
        <translation>La sincronización ha fallado</translation>
    </message>
    <message>
        <source>Compiling driver</source>
        <translation>Compilando el controlador</translation>
    </message>
    <message>
        <source>Compilation failed!</source>
        <translation>¡La compilación ha fallado!</translation>
    </message>
    <message>
        <source>Modem unplugged</source>
        <translation>Módem desconectado</translation>
    </message>
    <message>
        <source>Daemon connection lost</source>
        <translation>Se perdió la conexión con el servicio</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Estableciendo conexión...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Conexión establecida</translation>
    </message>
    <message>
        <source>Interface:	%1
IP Address:	%2</source>
        <translation>Interfaz:	%1
Dirección IP:	%2</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Modem plugged</source>
        <translation>Módem conectado</translation>
    </message>
    <message>
        <source>New modem plugged in</source>
        <translation>Nuevo módem conectado</translation>
    </message>
    <message>
        <source>%1 has been plugged in.</source>
        <translation>Se ha conectado %1.</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>%1 has been plugged in. Do you want to set it as the default modem?</source>
        <translation>Se ha conectado %1. ¿Desea usarlo como módem predeterminado?</translation>
    </message>
    <message>
        <source>New modem unplugged</source>
        <translation>Nuevo módem desconectado</translation>
    </message>
    <message>
        <source>Account data changed</source>
        <translation>Datos de la cuenta cambiados</translation>
    </message>
    <message>
        <source>Failed to change data</source>
        <translation>No se pudieron cambiar los datos</translation>
    </message>
    <message>
        <source>Invalid login and/or password!</source>
        <translation>¡Usuario o contraseña no válidos!</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>&amp;Iniciar el servicio de Korvix</translation>
    </message>
    <message>
        <source>&amp;Show monitor</source>
        <translation>&amp;Mostrar monitor</translation>
    </message>
    <message>
        <source>Korvix service not started</source>
        <translation>El servicio de Korvix no se inició</translation>
    </message>
    <message>
        <source>The Korvix service is busy and does not answer</source>
        <translation>El servicio de Korvix está ocupado y no responde</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>El servicio de Korvix no está en ejecución</translation>
    </message>
    <message>
        <source>The modem is not plugged in</source>
        <translation>El módem no está conectado</translation>
    </message>
    <message>
        <source>Wait until the Korvix service has finished its current task</source>
        <translation>Espere a que el servicio de Korvix termine su tarea actual</translation>
    </message>
    <message>
        <source>The modem is being restarted</source>
        <translation>El módem se está reiniciando</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is running</source>
        <translation>Korvix Diagnostic Log está en ejecución</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log is not installed</source>
        <translation>Korvix Diagnostic Log no está instalado</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>El servicio de Korvix está ocupado</translation>
    </message>
    <message>
        <source>Asking the Korvix service</source>
        <translation>Consultando al servicio de Korvix</translation>
    </message>
    <message>
        <source>Modem not plugged in</source>
        <translation>Módem no conectado</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connected — %1</source>
        <translation>Conectado — %1</translation>
    </message>
    <message>
        <source>The connection is being established.</source>
        <translation>Se está estableciendo la conexión.</translation>
    </message>
    <message>
        <source>Could not establish the connection: the provider does not respond.</source>
        <translation>No se pudo establecer la conexión: el proveedor no responde.</translation>
    </message>
    <message>
        <source>The modem is being restarted.
This may take a few seconds.</source>
        <translation>El módem se está reiniciando.
Esto puede tardar unos segundos.</translation>
    </message>
    <message>
        <source>The connection has been terminated.</source>
        <translation>La conexión ha terminado.</translation>
    </message>
    <message>
        <source>The Korvix service is not running, so this applet cannot do anything. Start it with &quot;Start Korvix service&quot; in the applet&apos;s menu, or run: %1</source>
        <translation>El servicio de Korvix no está en ejecución, así que esta miniaplicación no puede hacer nada. Inícielo con «Iniciar el servicio de Korvix» en el menú de la miniaplicación o ejecute: %1</translation>
    </message>
    <message>
        <source>Korvix has found a damaged DNS server configuration and is setting OpenDNS as the default DNS servers.</source>
        <translation>Korvix ha encontrado una configuración de servidores DNS dañada y está estableciendo OpenDNS como servidores DNS predeterminados.</translation>
    </message>
    <message>
        <source>Korvix has set OpenDNS as the default DNS servers.</source>
        <translation>Korvix ha establecido OpenDNS como servidores DNS predeterminados.</translation>
    </message>
    <message>
        <source>Korvix could not set OpenDNS as the default DNS servers.</source>
        <translation>Korvix no pudo establecer OpenDNS como servidores DNS predeterminados.</translation>
    </message>
    <message>
        <source>Please wait while the modem synchronizes with the line.</source>
        <translation>Espere mientras el módem se sincroniza con la línea.</translation>
    </message>
    <message>
        <source>The connection could not be established because the modem failed to synchronize.</source>
        <translation>No se pudo establecer la conexión porque el módem no logró sincronizarse.</translation>
    </message>
    <message>
        <source>Please wait while the modem&apos;s driver is being compiled.</source>
        <translation>Espere mientras se compila el controlador del módem.</translation>
    </message>
    <message>
        <source>The modem&apos;s driver could not be compiled, so most probably no connection can be established. Please make a log with Korvix Diagnostic Log (Generate log in the applet&apos;s menu) and send it to us: we will try to help you.</source>
        <translation>No se pudo compilar el controlador del módem, así que probablemente no se podrá establecer ninguna conexión. Cree un registro con Korvix Diagnostic Log (Generar registro en el menú de la miniaplicación) y envíenoslo: intentaremos ayudarle.</translation>
    </message>
    <message>
        <source>Compilation succeeded</source>
        <translation>Compilación correcta</translation>
    </message>
    <message>
        <source>The modem&apos;s driver has been compiled. You should now be able to connect.</source>
        <translation>Se ha compilado el controlador del módem. Ahora debería poder conectarse.</translation>
    </message>
    <message>
        <source>The modem is not plugged in.</source>
        <translation>El módem no está conectado.</translation>
    </message>
    <message>
        <source>The applet has lost the connection with the Korvix service. Probably the service has been stopped.</source>
        <translation>La miniaplicación ha perdido la conexión con el servicio de Korvix. Probablemente el servicio se ha detenido.</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log</source>
        <translation>Korvix Diagnostic Log</translation>
    </message>
    <message>
        <source>Korvix Diagnostic Log could not be started (%1).</source>
        <translation>No se pudo iniciar Korvix Diagnostic Log (%1).</translation>
    </message>
    <message>
        <source>The default modem is the one the Korvix service connects with.</source>
        <translation>El módem predeterminado es el que usa el servicio de Korvix para conectarse.</translation>
    </message>
    <message>
        <source>The modem has been unplugged.</source>
        <translation>El módem se ha desconectado.</translation>
    </message>
    <message>
        <source>The new modem has been unplugged.</source>
        <translation>El nuevo módem se ha desconectado.</translation>
    </message>
    <message>
        <source>The account data has been changed.</source>
        <translation>Se han cambiado los datos de la cuenta.</translation>
    </message>
    <message>
        <source>An error occurred while changing the account data.</source>
        <translation>Se produjo un error al cambiar los datos de la cuenta.</translation>
    </message>
    <message>
        <source>The provider did not accept your login or password, so correct them in the settings and connect again.</source>
        <translation>El proveedor no aceptó su usuario o su contraseña, así que corríjalos en la configuración y vuelva a conectarse.</translation>
    </message>
    <message>
        <source>&amp;Open settings</source>
        <translation>&amp;Abrir configuración</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may change the settings.</source>
        <translation>Solo root y los miembros del grupo netdev pueden cambiar la configuración.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Korvix Help</source>
        <translation>Ayuda de Korvix</translation>
    </message>
    <message>
        <source>Problem:</source>
        <translation>Problema:</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Solución:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&lt;center&gt;Failed to load help file!</source>
        <translation>&lt;center&gt;¡No se pudo cargar el archivo de ayuda!</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>Log viewer</source>
        <translation>Visor de registros</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interfaz:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Default route:</source>
        <translation>Ruta predeterminada:</translation>
    </message>
    <message>
        <source>Connection time:</source>
        <translation>Tiempo de conexión:</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>desconectado</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>conectando</translation>
    </message>
    <message>
        <source>About Korvix Applet</source>
        <translation>Acerca de Korvix Applet</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 B/s</source>
        <translation>%1 B/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Connection Monitor</source>
        <translation>Monitor de conexión</translation>
    </message>
    <message>
        <source>S&amp;tart Korvix service</source>
        <translation>&amp;Iniciar el servicio de Korvix</translation>
    </message>
    <message>
        <source>Korvix service is not running</source>
        <translation>El servicio de Korvix no está en ejecución</translation>
    </message>
    <message>
        <source>Korvix service is busy</source>
        <translation>El servicio de Korvix está ocupado</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
</context>
<context>
    <name>ServiceStarter</name>
    <message>
        <source>pkexec is not installed; run as root: %1</source>
        <translation>pkexec no está instalado; ejecute como root: %1</translation>
    </message>
    <message>
        <source>You are not allowed to start the Korvix service.</source>
        <translation>No tiene permiso para iniciar el servicio de Korvix.</translation>
    </message>
    <message>
        <source>The Korvix service could not be started.</source>
        <translation>No se pudo iniciar el servicio de Korvix.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>VPI:</source>
        <translation>VPI:</translation>
    </message>
    <message>
        <source>VCI:</source>
        <translation>VCI:</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>&amp;Login:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Disconnect after idle time of</source>
        <translation>Desconectar tras una inactividad de</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Establish connection while booting system</source>
        <translation>Conectar al iniciar el sistema</translation>
    </message>
    <message>
        <source>Establish connection after modem is plugged in</source>
        <translation>Conectar al enchufar el módem</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>error de datos</translation>
    </message>
    <message>
        <source>Sh&amp;ow password</source>
        <translation>&amp;Mostrar contraseña</translation>
    </message>
    <message>
        <source>Korvix service is not running, so its settings cannot be shown or changed. Start it from the applet&apos;s menu.</source>
        <translation>El servicio de Korvix no está en ejecución, así que su configuración no se puede mostrar ni cambiar. Inícielo desde el menú de la miniaplicación.</translation>
    </message>
    <message>
        <source>The Korvix service does not answer: it may be compiling the modem&apos;s driver. Try again in a minute.</source>
        <translation>El servicio de Korvix no responde: puede que esté compilando el controlador del módem. Inténtelo de nuevo dentro de un minuto.</translation>
    </message>
    <message>
        <source>Only root and members of the group netdev may see the account and change the settings.</source>
        <translation>Solo root y los miembros del grupo netdev pueden ver la cuenta y cambiar la configuración.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
</context>
</TS>
