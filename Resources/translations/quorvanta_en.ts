<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>ADBError</name>
    <message>
        <source>adb를 사용할 수 없습니다: </source>
        <translation>adb is not available: </translation>
    </message>
    <message>
        <source>adb 실행에 실패했습니다: </source>
        <translation>adb could not be started: </translation>
    </message>
    <message>
        <source>adb 오류(코드 %1): </source>
        <translation>adb error (code %1): </translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>BundledTool</name>
    <message>
        <source>번들 리소스를 찾을 수 없습니다: </source>
        <translation>A bundled resource is missing: </translation>
    </message>
    <message>
        <source>. 앱이 손상되었을 수 있으니 재설치하세요.</source>
        <translation>. The app may be damaged; please reinstall it.</translation>
    </message>
</context>
<context>
    <name>CommandLineActions</name>
    <message>
        <source>휴대폰 배터리 확인</source>
        <translation>Phone battery</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>다시 시도</source>
        <translation>Try Again</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>어제</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>화면 미러링</source>
        <translation>Screen Mirroring</translation>
    </message>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>Webcam · Mic</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>전화·연락처</source>
        <translation>Calls·Contacts</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>미디어</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>튜토리얼</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>소통</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>콘텐츠</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>위급재난문자</source>
        <translation>Presidential alert</translation>
    </message>
    <message>
        <source>긴급재난문자</source>
        <translation>Extreme alert</translation>
    </message>
    <message>
        <source>안전안내문자</source>
        <translation>Safety alert</translation>
    </message>
    <message>
        <source>실종경보</source>
        <translation>Missing person alert</translation>
    </message>
    <message>
        <source>훈련재난문자</source>
        <translation>Test alert</translation>
    </message>
    <message>
        <source>재난문자</source>
        <translation>Emergency alert</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>기기 새로고침</source>
        <translation>Refresh Devices</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>Send Clipboard to Phone</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>Quit Quorvanta</translation>
    </message>
</context>
<context>
    <name>MirrorWindow</name>
    <message>
        <source>화면 미러링</source>
        <translation>Screen Mirroring</translation>
    </message>
</context>
<context>
    <name>PermissionNeededView</name>
    <message>
        <source>휴대폰에서 권한 열기</source>
        <translation>Open Permission on Phone</translation>
    </message>
    <message>
        <source>휴대폰에서 권한을 허용하면 자동으로 동기화돼요.</source>
        <translation>Once you allow it on the phone, syncing starts automatically.</translation>
    </message>
</context>
<context>
    <name>PhoneBatteryIntent</name>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>Your phone is not connected.</translation>
    </message>
    <message>
        <source>휴대폰 배터리는 %1%예요.</source>
        <translation>Your phone&apos;s battery is at %1%.</translation>
    </message>
</context>
<context>
    <name>ReplyWindow</name>
    <message>
        <source>답장</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ScrcpyError</name>
    <message>
        <source>scrcpy 서버 실행 실패: </source>
        <translation>The scrcpy server could not be started: </translation>
    </message>
    <message>
        <source>지원하지 않는 코덱입니다 (0x%1).</source>
        <translation>Unsupported codec (0x%1).</translation>
    </message>
    <message>
        <source>시간 초과: </source>
        <translation>Timed out: </translation>
    </message>
    <message>
        <source>기기와의 연결이 종료되었습니다.</source>
        <translation>The connection to the device has ended.</translation>
    </message>
    <message>
        <source>기기가 잘못된 데이터를 보냈습니다: </source>
        <translation>The device sent invalid data: </translation>
    </message>
</context>
<context>
    <name>SectionPlaceholder</name>
    <message>
        <source>준비 중</source>
        <translation>Coming soon</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Quorvanta</source>
        <translation>Quorvanta</translation>
    </message>
</context>
<context>
    <name>StatusChip</name>
    <message>
        <source>연결 상태: %1</source>
        <translation>Connection status: %1</translation>
    </message>
    <message>
        <source>휴대폰 찾는 중…</source>
        <translation>Looking for phones…</translation>
    </message>
    <message>
        <source>연결 오류</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <source>%1 연결됨</source>
        <translation>%1 connected</translation>
    </message>
    <message>
        <source>휴대폰 %1대 연결됨</source>
        <translation>%1 phones connected</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>답장</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>Type a message</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>인증번호 %1</source>
        <translation>Verification code %1</translation>
    </message>
    <message>
        <source>클립보드에 복사됐어요 · Ctrl+V로 붙여넣기</source>
        <translation>Copied to the clipboard · paste with Ctrl+V</translation>
    </message>
    <message>
        <source>전화 수신</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>이미지를 클립보드에 복사했어요</source>
        <translation>Image copied to the clipboard</translation>
    </message>
    <message>
        <source>Ctrl+V로 붙여넣기</source>
        <translation>Paste with Ctrl+V</translation>
    </message>
    <message>
        <source>새 사진 도착</source>
        <translation>New photos</translation>
    </message>
    <message>
        <source>휴대폰에서 사진 %1장을 가져왔어요</source>
        <translation>Imported %1 photos from your phone</translation>
    </message>
    <message>
        <source>테스트 알림</source>
        <translation>Test notification</translation>
    </message>
    <message>
        <source>이 알림이 보이면 휴대폰 알림도 Mac에 표시돼요.</source>
        <translation>If you can see this, phone notifications will appear on this computer too.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>준비 중</source>
        <translation>Coming soon</translation>
    </message>
</context>
<context>
    <name>VirtualMic</name>
    <message>
        <source>가상 마이크를 만들지 못했어요.</source>
        <translation>Couldn&apos;t create the virtual microphone.</translation>
    </message>
</context>
<context>
    <name>BridgeGate</name>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>No device connected yet</translation>
    </message>
    <message>
        <source>이 기능을 쓰려면 휴대폰 연결이 필요해요. ‘기기’ 탭에서 무선으로 연결해 주세요.</source>
        <translation>This feature needs a connected phone. Connect one wirelessly in the ‘Devices’ tab.</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하고 있어요…</source>
        <translation>Connecting to the companion app…</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하기</source>
        <translation>Connect to the companion app</translation>
    </message>
    <message>
        <source>휴대폰의 Quorvanta 컴패니언 앱에 표시된 연결 코드를 입력해 주세요.</source>
        <translation>Enter the connection code shown in the Quorvanta companion app on your phone.</translation>
    </message>
    <message>
        <source>설치하고 여는 중…</source>
        <translation>Installing and opening…</translation>
    </message>
    <message>
        <source>휴대폰에 컴패니언 앱 설치하고 열기</source>
        <translation>Install and open the companion app on the phone</translation>
    </message>
    <message>
        <source>연결 코드 입력</source>
        <translation>Enter connection code</translation>
    </message>
    <message>
        <source>연결 코드</source>
        <translation>Connection code</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>BridgeManager</name>
    <message>
        <source>연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요.</source>
        <translation>The connection code seems to have expired. Enter the code shown in the companion app on your phone again.</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다: </source>
        <translation>Disconnected: </translation>
    </message>
    <message>
        <source>요청을 보내지 못했어요.</source>
        <translation>The request could not be sent.</translation>
    </message>
</context>
<context>
    <name>BridgeError</name>
    <message>
        <source>브리지에 연결되어 있지 않습니다.</source>
        <translation>Not connected to the bridge.</translation>
    </message>
    <message>
        <source>응답 시간이 초과되었습니다.</source>
        <translation>The response timed out.</translation>
    </message>
</context>
<context>
    <name>BridgeSocket</name>
    <message>
        <source>컴패니언 앱에 연결하지 못했어요 (%1)</source>
        <translation>Could not connect to the companion app (%1)</translation>
    </message>
    <message>
        <source>연결 오류 (%1)</source>
        <translation>Connection error (%1)</translation>
    </message>
    <message>
        <source>휴대폰이 연결을 닫았어요 (코드 %1)</source>
        <translation>The phone closed the connection (code %1)</translation>
    </message>
</context>
</TS>
